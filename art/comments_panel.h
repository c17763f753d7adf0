// Page 5's panel: heading, fan of random-coloured circles, request for comments.
#pragma once

namespace qv {

// Draws the panel at (306, 40)-(639, 212): grey ground, white frame, the heading and the request
// in the current text colour, and 2 x 50 circles in colours 1..15 other than 7, the source
// reseeded from the clock before every colour draw. Leaves the viewport on the whole screen, no
// window, and the last circle's colour as the current colour.
void DrawCommentsCircles();

}  // namespace qv
