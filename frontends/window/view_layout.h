// Where the screen picture goes in the window and how it is scaled: every screen of the PC
// filled a 4:3 monitor (640x350 and the 640x400 text screen stretched, 640x480 with square
// pixels). The picture is first enlarged by whole numbers of pixels (nearest neighbour), then
// filtered linearly to its final size, so it stays sharp at any size with no uneven rows.
#pragma once

namespace qv::sdl {

struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const PixelRect&) const = default;
};

struct ViewLayout {
  PixelRect destination;  // in output pixels, centred, 4:3
  int prescale_x = 1;     // whole-number enlargement before the linear filtering
  int prescale_y = 1;
  bool operator==(const ViewLayout&) const = default;
};

// `output` is the renderer's size in pixels (HiDPI included); `source` the screen's picture.
ViewLayout LayoutView(int output_w_px, int output_h_px, int source_w_px, int source_h_px);

// The window to open in the usable area of the display (in the window system's units): the
// largest 4:3 size that leaves room for the window's frame, centred (a laptop's 1366x768
// gets about 920x690, not 640x480).
PixelRect InitialWindow(const PixelRect& usable_area);

}  // namespace qv::sdl
