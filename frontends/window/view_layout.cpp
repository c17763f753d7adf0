#include "frontends/window/view_layout.h"

#include <algorithm>

namespace qv::sdl {

ViewLayout LayoutView(int output_w_px, int output_h_px, int source_w_px, int source_h_px) {
  ViewLayout layout;
  output_w_px = std::max(output_w_px, 1);
  output_h_px = std::max(output_h_px, 1);
  // The largest 4:3 rectangle inside the output.
  int w = output_w_px;
  int h = w * 3 / 4;
  if (h > output_h_px) {
    h = output_h_px;
    w = h * 4 / 3;
  }
  w = std::max(w, 1);
  h = std::max(h, 1);
  layout.destination = {(output_w_px - w) / 2, (output_h_px - h) / 2, w, h};
  // Enlarge to at least the final size, so the linear filter only ever shrinks a little and
  // each output pixel blends at most two neighbouring source pixels.
  layout.prescale_x = std::max(1, (w + source_w_px - 1) / std::max(source_w_px, 1));
  layout.prescale_y = std::max(1, (h + source_h_px - 1) / std::max(source_h_px, 1));
  return layout;
}

PixelRect InitialWindow(const PixelRect& usable_area) {
  // Leave room for the window's frame and title bar, unless the display is tiny.
  constexpr int kFrame = 48;
  int room_w = usable_area.w - kFrame;
  int room_h = usable_area.h - kFrame;
  if (room_w < 160 || room_h < 120) {
    room_w = usable_area.w;
    room_h = usable_area.h;
  }
  // The largest 4:3 size in the room, a multiple of 4 wide so that it is exactly 4:3.
  const int w = std::max(std::min(room_w, room_h * 4 / 3) / 4 * 4, 4);
  const int h = w * 3 / 4;
  return {usable_area.x + (usable_area.w - w) / 2, usable_area.y + (usable_area.h - h) / 2, w, h};
}

}  // namespace qv::sdl
