/*
 * Stores a window-to-viewport mapping in the graphics state and applies it. SetWindow checks and
 * normalises the corners and fixes the scales from the viewport at that moment; MapWindowPoint
 * reads them back and needs a window to be set; ResetWindow drops it.
 */
#include <algorithm>
#include <cmath>

#include "art/point_resolution.h"
#include "art/raster.h"

namespace qv {

Outcome SetWindow(double x1, double y1, double x2, double y2, WindowForm form) {
  CheckBetweenSteps();
  if (!OnGraphicsScreen()) return Outcome::kInvalidArgument;
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
    return Outcome::kInvalidArgument;
  }
  // A zero-width range would make a scale divide by zero.
  if (x1 == x2 || y1 == y2) return Outcome::kInvalidArgument;
  GraphicsState& g = Graphics();
  WindowMapping window;
  window.form = form;
  window.x1 = std::min(x1, x2);
  window.x2 = std::max(x1, x2);
  window.y1 = std::min(y1, y2);
  window.y2 = std::max(y1, y2);
  // W and H are one less than the viewport's size, so the window's edges land on its edge pixels.
  window.scale_x = static_cast<double>(g.right - g.left) / (window.x2 - window.x1);
  window.scale_y = static_cast<double>(g.bottom - g.top) / (window.y2 - window.y1);
  g.window = window;
  return Outcome::kOk;
}

void ResetWindow() {
  CheckBetweenSteps();
  Graphics().window.reset();
}

Outcome MapWindowPoint(double x, double y, ScreenPixel& mapped) {
  const GraphicsState& g = Graphics();
  const WindowMapping& w = *g.window;
  // Unless kYDown, y counts from the window's top edge y2, so larger y goes up the screen: with y
  // 0..10 on rows 0..99, y 10 lands on row 0.
  const double along_y = w.form == WindowForm::kYDown ? y - w.y1 : w.y2 - y;
  const std::optional<int> px = RoundToInt16((x - w.x1) * w.scale_x);
  const std::optional<int> py = RoundToInt16(along_y * w.scale_y);
  if (!px || !py) return Outcome::kOverflow;
  const long long sx = static_cast<long long>(*px) + g.left;
  const long long sy = static_cast<long long>(*py) + g.top;
  if (!FitsInt16(sx) || !FitsInt16(sy)) return Outcome::kOverflow;
  mapped = {static_cast<int>(sx), static_cast<int>(sy)};
  return Outcome::kOk;
}

}  // namespace qv
