// The PC's three screens and their geometry: sizes, text rows and cell heights. Code that only
// names a screen (setting the mode, the aspect of a pen step) needs this, not the display.
#pragma once

#include <cstdint>

namespace qv {

enum class Screen : std::uint8_t {
  kText,    // 80x25 colour text
  kEga350,  // 640x350, 16 colours, 80x25 cells of 8x14 pixels (the reading screen)
  kVga480,  // 640x480, 16 colours, 80x30 cells of 8x16 pixels (the title screen)
};

inline constexpr int kTextColumns = 80;
inline constexpr int kMaxTextRows = 30;

struct ScreenGeometry {
  int width_px;
  int height_px;
  int rows;         // text rows of the screen
  int cell_height_px;
};

// Geometry of each screen; the text screen is shown at 640x400 with 8x16 cells.
constexpr ScreenGeometry GeometryOf(Screen screen) {
  switch (screen) {
    case Screen::kEga350: return {640, 350, 25, 14};
    case Screen::kVga480: return {640, 480, 30, 16};
    case Screen::kText: break;
  }
  return {640, 400, 25, 16};
}

}  // namespace qv
