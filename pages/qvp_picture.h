// The editorial's picture, drawn column by column from the run-length file PORTRAIT.QVP.
#pragma once

namespace qv {

void DrawQvpPicture();

}  // namespace qv
