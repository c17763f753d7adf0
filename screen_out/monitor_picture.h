// The screen as a 4:3 monitor showed it, as a picture of square pixels: every screen of the PC
// filled the same 4:3 tube, so 640x350 and the 640x400 text screen were stretched and 640x480
// was not. The window, the screenshots, the album and the icons all scale the same way.
#pragma once

#include "machine/display.h"
#include "screen_out/shown_image.h"

namespace qv {

// The size of screenshots and album pictures: twice 640x480, so the title screen is exact.
inline constexpr int kMonitorPictureWidthPx = 1280;
inline constexpr int kMonitorPictureHeightPx = 960;

// `picture` resized to `width_px` x `height_px`, each direction on its own. Enlarging, it is
// first enlarged by whole numbers (each pixel a block) to at least the final size and then
// filtered linearly down to it, so edges stay sharp and no row comes out thicker than its
// neighbours; shrinking, each output pixel is the average of the pixels it covers.
RgbImage ResizePicture(const RgbImage& picture, int width_px, int height_px);

// The screen as shown (RenderShown) at kMonitorPictureWidthPx x kMonitorPictureHeightPx.
RgbImage MonitorPicture(const Display& display);

}  // namespace qv
