/*
 * Implements the clipped pixel view and the two primitives built on it. A ClippedRaster, made at
 * the start of a primitive, fixes the pixel buffer, the row width and a clip rectangle taken from
 * the viewport and the screen. FillClippedBox and DrawSegment write only through it, and its
 * destructor bumps the display's generation once if any write happened.
 */
#include "art/raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "machine/display.h"
#include "services/machine.h"

namespace qv {

std::optional<int> RoundToInt16(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = std::nearbyint(value);  // default rounding: nearest, halves to even
  // Checked after rounding: 32767.4 passes as 32767, while 32767.6 becomes 32768 and fails.
  if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
  return static_cast<int>(rounded);
}

bool OnGraphicsScreen() {
  const Display& display = TheDisplay();
  // The buffer must hold exactly width times height pixels, which the row indexing of
  // ClippedRaster relies on.
  return display.graphics() &&
         display.pixels.size() ==
             static_cast<std::size_t>(display.width_px()) * static_cast<std::size_t>(display.height_px());
}

ClippedRaster::ClippedRaster()
    : display_(TheDisplay()), pixels_(display_.pixels.data()), width_(display_.width_px()) {
  const GraphicsState& g = Graphics();
  // A viewport wholly off the screen gives left above right or top above bottom, so Inside is
  // false everywhere.
  left = std::max(g.left, 0);
  top = std::max(g.top, 0);
  right = std::min(g.right, display_.width_px() - 1);
  bottom = std::min(g.bottom, display_.height_px() - 1);
}

ClippedRaster::~ClippedRaster() {
  if (changed_) ++display_.generation;
}

void FillClippedBox(ClippedRaster& raster, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  const int x_from = std::max(std::min(x1, x2), raster.left);
  const int x_to = std::min(std::max(x1, x2), raster.right);
  const int y_from = std::max(std::min(y1, y2), raster.top);
  const int y_to = std::min(std::max(y1, y2), raster.bottom);
  // Also returns here when the clip rectangle itself is empty.
  if (x_from > x_to || y_from > y_to) return;
  if (x_from == x_to) {  // a column: one pixel a row
    std::uint8_t* at = raster.Row(y_from) + x_from;
    const std::size_t stride = raster.RowStride();
    for (int y = y_from; y <= y_to; ++y, at += stride) *at = colour;
  } else {
    for (int y = y_from; y <= y_to; ++y) {
      std::memset(raster.Row(y) + x_from, colour, static_cast<std::size_t>(x_to - x_from + 1));
    }
  }
  raster.NoteChanged();
}

void DrawSegment(ClippedRaster& raster, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  // A horizontal or vertical line sets its whole run: the stepping below comes to the same.
  if (x1 == x2 || y1 == y2) {
    FillClippedBox(raster, x1, y1, x2, y2, colour);
    return;
  }
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int dx = x2 - x1;
  const int h = std::abs(y2 - y1);
  const int y_step = y2 >= y1 ? 1 : -1;
  int x = x1;
  int y = y1;
  // x never decreases and y moves one way only, so the walk can stop once it has left the
  // clip rectangle on the far side.
  auto past_clip = [&] {
    return x > raster.right || (y_step > 0 ? y > raster.bottom : y < raster.top);
  };
  if (h < dx) {
    // Traced for dx 4, h 1: e starts at 0, so y steps after the first pixel, and the pixels are
    // (0,0), (1,1), (2,1), (3,1), (4,1), ending on the far end.
    int e = 4 * h - dx;
    for (int i = 0; i <= dx; ++i) {
      if (past_clip()) return;
      raster.Put(x, y, colour);
      if (e >= 0) {
        y += y_step;
        e += 4 * (h - dx);
      } else {
        e += 4 * h;
      }
      ++x;
    }
  } else {
    int e = 4 * dx - h;
    for (int i = 0; i <= h; ++i) {
      if (past_clip()) return;
      raster.Put(x, y, colour);
      if (e >= 0) {
        ++x;
        e += 4 * (dx - h);
      } else {
        e += 4 * dx;
      }
      y += y_step;
    }
  }
}

}  // namespace qv
