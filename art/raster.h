// Pixel access shared by the primitives: the colour rule, the 16-bit pen range, and a view of
// the display clipped to the viewport.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "machine/colours.h"
#include "machine/display.h"
#include "services/graphics_state.h"

namespace qv {

struct Display;

// Pen coordinates and macro numbers are 16-bit signed integers.
constexpr bool FitsInt16(long long value) { return value >= -32768 && value <= 32767; }

// Nearest integer, halves to even; nullopt when the value is not finite or leaves 16 bits.
std::optional<int> RoundToInt16(double value);

bool OnGraphicsScreen();

// The display as the current primitive sees it: writes outside the viewport (or the screen)
// are dropped. Bumps the display's generation once, when the view is dropped after a change.
class ClippedRaster {
 public:
  ClippedRaster();
  ~ClippedRaster();
  ClippedRaster(const ClippedRaster&) = delete;
  ClippedRaster& operator=(const ClippedRaster&) = delete;

  bool Inside(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  // Only for points that are Inside().
  std::uint8_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void Set(int x, int y, std::uint8_t attribute) {
    pixels_[static_cast<std::size_t>(y) * width_ + x] = attribute;
    changed_ = true;
  }
  void Put(int x, int y, std::uint8_t attribute) {
    if (Inside(x, y)) Set(x, y, attribute);
  }
  // The pixels of screen row y, for writers that work a run at a time (y within the clip
  // rectangle); such a writer calls NoteChanged when it has changed any of them.
  std::uint8_t* Row(int y) { return pixels_ + static_cast<std::size_t>(y) * width_; }
  std::size_t RowStride() const { return static_cast<std::size_t>(width_); }
  void NoteChanged() { changed_ = true; }

  // The clip rectangle: the viewport within the screen (empty if they do not meet).
  int left, top, right, bottom;

 private:
  Display& display_;
  std::uint8_t* pixels_;
  int width_;
  bool changed_ = false;
};

// Every pixel of the rectangle with the two absolute corners, clipped.
void FillClippedBox(ClippedRaster& raster, int x1, int y1, int x2, int y2, std::uint8_t colour);

// The line between two absolute points, both ends included, clipped; always stepped from
// its left end so the pixel set does not depend on the order of the ends.
void DrawSegment(ClippedRaster& raster, int x1, int y1, int x2, int y2, std::uint8_t colour);

}  // namespace qv
