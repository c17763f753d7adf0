/*
 * Turns a point argument into an absolute screen pixel and makes that pixel the pen. Resolve picks
 * by form: the pen as it stands, or any given point mapped through the active window. Without a
 * window it takes a step from the pen, or a point offset by the viewport's top-left corner, each
 * checked to fit in 16 bits. ResolvePoint then stores the result as the pen with both fractions at
 * one half.
 */
#include "art/point_resolution.h"

#include "art/raster.h"

namespace qv {

namespace {

// Callers form the sums in long long so they cannot overflow int before this check; e.g. pen_x
// 32760 plus dx 10 gives 32770, which fails with kOverflow.
Outcome Offset(long long x, long long y, ScreenPixel& resolved) {
  if (!FitsInt16(x) || !FitsInt16(y)) return Outcome::kOverflow;
  resolved = {static_cast<int>(x), static_cast<int>(y)};
  return Outcome::kOk;
}

Outcome Resolve(const Point& point, ScreenPixel& resolved) {
  const GraphicsState& g = Graphics();
  if (std::holds_alternative<PenPoint>(point)) {
    resolved = {g.pen_x, g.pen_y};
    return Outcome::kOk;
  }
  if (g.window) {
    // The window comes first: whatever form the point has, its coordinates are window units.
    if (const auto* p = std::get_if<IntPoint>(&point)) return MapWindowPoint(p->x, p->y, resolved);
    if (const auto* p = std::get_if<RealPoint>(&point)) return MapWindowPoint(p->x, p->y, resolved);
    // Only StepPoint is left here; its dx and dy are taken as window coordinates, not as a step
    // from the pen.
    const auto& step = std::get<StepPoint>(point);
    return MapWindowPoint(step.dx, step.dy, resolved);
  }
  if (const auto* step = std::get_if<StepPoint>(&point)) {
    return Offset(static_cast<long long>(g.pen_x) + step->dx, static_cast<long long>(g.pen_y) + step->dy,
                  resolved);
  }
  if (const auto* p = std::get_if<IntPoint>(&point)) {
    // Integer points count from the viewport origin held in g.left and g.top.
    return Offset(static_cast<long long>(p->x) + g.left, static_cast<long long>(p->y) + g.top, resolved);
  }
  const auto& real = std::get<RealPoint>(point);
  const std::optional<int> x = RoundToInt16(real.x);
  const std::optional<int> y = RoundToInt16(real.y);
  // A real that does not round into 16 bits fails before the viewport offset is added; Offset
  // checks the sum again.
  if (!x || !y) return Outcome::kOverflow;
  return Offset(static_cast<long long>(*x) + g.left, static_cast<long long>(*y) + g.top, resolved);
}

}  // namespace

Outcome ResolvePoint(const Point& point, ScreenPixel& resolved) {
  // Resolved into a local first, so a failure leaves both the pen and `resolved` unchanged.
  ScreenPixel pixel{};
  if (const Outcome outcome = Resolve(point, pixel); outcome != Outcome::kOk) return outcome;
  GraphicsState& g = Graphics();
  g.pen_x = pixel.x;
  g.pen_y = pixel.y;
  // 128 is the one-half fraction.
  g.pen_fraction_x = 128;
  g.pen_fraction_y = 128;
  resolved = pixel;
  return Outcome::kOk;
}

}  // namespace qv
