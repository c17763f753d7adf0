#include "art/help_globe.h"

#include "art/graphics.h"

namespace qv {

void DrawHelpGlobe() {
  // Each step stands alone: a failing one is skipped and the next goes on.
  SetViewport(0, 40, 327, 306);
  DrawLine(IntPoint{0, 0}, IntPoint{240, 124}, 4, LineKind::kBoxOutline);
  DrawCircle(IntPoint{120, 62}, 113, 4, std::nullopt, 0.35);
  DrawCircle(IntPoint{120, 62}, 85, 4, std::nullopt, 0.4);
  DrawCircle(IntPoint{120, 62}, 40, 4, std::nullopt, 0.85);
  DrawLine(IntPoint{120, 21}, IntPoint{120, 101}, 4);
  DrawLine(IntPoint{8, 62}, IntPoint{233, 62}, 4);
  // Outside the largest ellipse the box turns white: a blue globe in a white box.
  FloodFill(IntPoint{4, 4}, 15, 4);
}

}  // namespace qv
