// Page 5's panel: heading, fan of random-coloured circles, request for comments.
#pragma once

namespace qv {

void DrawCommentsCircles();

}  // namespace qv
