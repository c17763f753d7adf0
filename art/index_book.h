// The tilted open book of the index page.
#pragma once

namespace qv {

void DrawIndexBook();

}  // namespace qv
