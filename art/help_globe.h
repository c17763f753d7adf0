// The help screen's blue globe in a white box.
#pragma once

namespace qv {

void DrawHelpGlobe();

}  // namespace qv
