// Page 4: the offer of the editor's doodle and the doodle itself.
#pragma once

namespace qv {

// Page 4: offers the doodle, reads one key; D or d runs DrawDoodle, any other key shows the
// farewell line. Returns without waiting for a further key.
void DoodleOfferPage();
// The butterfly curve of 629 segments in random colours 1..15, with its captions and notice.
// In a window the curve is seen being traced; headless runs are not paced.
void DrawDoodle();

}  // namespace qv
