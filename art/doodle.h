// Page 4: the offer of the editor's doodle and the doodle itself.
#pragma once

namespace qv {

void DoodleOfferPage();
void DrawDoodle();

}  // namespace qv
