// Turning a point argument into absolute screen pixels.
#pragma once

#include "art/graphics.h"

namespace qv {

struct ScreenPixel {
  int x, y;
};

// Resolves `point` (the pen; a mapped window point while a window is active; a step from the
// pen; an absolute point plus the origin) and makes it the pen with both fractions at one half.
// kOverflow, with the pen unchanged, if the result leaves the 16-bit range.
Outcome ResolvePoint(const Point& point, ScreenPixel& resolved);

// The window point (x, y) in absolute screen pixels; the window must be active.
Outcome MapWindowPoint(double x, double y, ScreenPixel& mapped);

}  // namespace qv
