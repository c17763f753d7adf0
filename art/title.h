// The title screen on the 640x480 screen.
#pragma once

namespace qv {

void DrawTitleSequence();
void DrawLeafEmblem(int x, int y, int scale);

}  // namespace qv
