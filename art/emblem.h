// The banded flag with the leaf in the top-left corner of the page frame.
#pragma once

namespace qv {

void DrawFrameEmblem();

}  // namespace qv
