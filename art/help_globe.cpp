#include "art/help_globe.h"

#include "art/graphics.h"
#include "machine/colours.h"

namespace qv {

void DrawHelpGlobe() {
  // Each step stands alone: a failing one is skipped and the next goes on.
  SetViewport(0, 40, 327, 306);
  DrawLine(IntPoint{0, 0}, IntPoint{240, 124}, kRed, LineKind::kBoxOutline);
  DrawCircle(IntPoint{120, 62}, 113, kRed, std::nullopt, 0.35);
  DrawCircle(IntPoint{120, 62}, 85, kRed, std::nullopt, 0.4);
  DrawCircle(IntPoint{120, 62}, 40, kRed, std::nullopt, 0.85);
  DrawLine(IntPoint{120, 21}, IntPoint{120, 101}, kRed);
  DrawLine(IntPoint{8, 62}, IntPoint{233, 62}, kRed);
  // Outside the largest ellipse the box turns white: a blue globe in a white box.
  FloodFill(IntPoint{4, 4}, kWhite, kRed);
}

}  // namespace qv
