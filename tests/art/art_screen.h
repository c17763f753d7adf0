// Test helpers for the graphics primitives: a graphics screen with a fresh drawing state, and
// pictures of small screen regions as text.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/graphics.h"
#include "platform/headless/headless_backend.h"
#include "services/machine.h"
#include "services/screen_services.h"

namespace qv::test {

// A headless session showing `screen` filled with `background`, viewport the whole screen,
// default foreground 15, macro state reset.
inline void UseGraphicsScreen(Screen screen, std::uint8_t background = 0) {
  static HeadlessBackend backend;
  StartSession(backend);
  ASSERT_EQ(SetScreenMode(screen), Outcome::kOk);
  std::fill(TheDisplay().pixels.begin(), TheDisplay().pixels.end(), background);
}

// A viewport (inclusive screen pixels), without fill; it performs the macro reset.
inline void UseViewport(int left, int top, int right, int bottom) {
  ASSERT_EQ(SetViewport(left, top, right, bottom), Outcome::kOk);
}

inline void PutPen(int x, int y) {
  Graphics().pen_x = x;
  Graphics().pen_y = y;
}

// Rows of the screen region x0..x1, y0..y1: '.' for attribute `background`, else the
// attribute as a hex digit.
inline std::vector<std::string> Region(int x0, int y0, int x1, int y1, std::uint8_t background = 0) {
  std::vector<std::string> rows;
  for (int y = y0; y <= y1; ++y) {
    std::string row;
    for (int x = x0; x <= x1; ++x) {
      const std::uint8_t a = TheDisplay().Pixel(x, y);
      row += a == background ? '.' : "0123456789ABCDEF"[a];
    }
    rows.push_back(row);
  }
  return rows;
}

inline int CountPixels(std::uint8_t attribute, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
  const Display& display = TheDisplay();
  if (x1 < 0) x1 = display.width_px() - 1;
  if (y1 < 0) y1 = display.height_px() - 1;
  int count = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) count += display.Pixel(x, y) == attribute ? 1 : 0;
  }
  return count;
}

// Leftmost/rightmost/top/bottom pixel of `attribute` within a region; {-1,...} if none.
struct Extent {
  int left = -1, top = -1, right = -1, bottom = -1;
};
inline Extent ExtentOf(std::uint8_t attribute, int x0, int y0, int x1, int y1) {
  Extent e;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (TheDisplay().Pixel(x, y) != attribute) continue;
      if (e.left < 0 || x < e.left) e.left = x;
      if (e.right < 0 || x > e.right) e.right = x;
      if (e.top < 0 || y < e.top) e.top = y;
      if (e.bottom < 0 || y > e.bottom) e.bottom = y;
    }
  }
  return e;
}

}  // namespace qv::test
