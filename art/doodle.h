// The editor's doodle, drawn when page 4's offer is taken (pages/doodle_page.cpp).
#pragma once

namespace qv {

// The butterfly curve of 629 segments in random colours 1..15, with its captions and notice.
// In a window the curve is seen being traced; headless runs are not paced.
void DrawDoodle();

}  // namespace qv
