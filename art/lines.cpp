
/*
 * Plots single points and draws lines, box outlines and filled boxes. Each primitive first checks
 * for a break and refuses the text screen. It then resolves its points to screen pixels, which
 * moves the pen, draws through a ClippedRaster, and records the colour it used as the current
 * colour.
 */
#include "art/point_resolution.h"
#include "art/raster.h"

namespace qv {

Outcome PlotPoint(Point point, std::optional<int> colour) {
  CheckBetweenSteps();
  if (!OnGraphicsScreen()) return Outcome::kInvalidArgument;
  ScreenPixel at{};
  if (const Outcome outcome = ResolvePoint(point, at); outcome != Outcome::kOk) return outcome;
  GraphicsState& g = Graphics();
  const std::uint8_t attribute = colour ? ColourAttribute(*colour) : g.default_foreground;
  ClippedRaster raster;
  raster.Put(at.x, at.y, attribute);
  g.current_colour = attribute;
  return Outcome::kOk;
}

Outcome DrawLine(Point from, Point to, std::optional<int> colour, LineKind kind) {
  CheckBetweenSteps();
  if (!OnGraphicsScreen()) return Outcome::kInvalidArgument;
  ScreenPixel a{};
  ScreenPixel b{};
  if (const Outcome outcome = ResolvePoint(from, a); outcome != Outcome::kOk) return outcome;
  // From is resolved before to, so the pen ends at `to`; if `to` fails, the pen has already moved
  // to `from` and nothing is drawn.
  if (const Outcome outcome = ResolvePoint(to, b); outcome != Outcome::kOk) return outcome;
  GraphicsState& g = Graphics();
  const std::uint8_t attribute = colour ? ColourAttribute(*colour) : g.default_foreground;
  ClippedRaster raster;
  switch (kind) {
    case LineKind::kLine:
      DrawSegment(raster, a.x, a.y, b.x, b.y, attribute);
      break;
    case LineKind::kBoxOutline:
      // Top and bottom edges, then left and right, so each corner pixel is drawn by two of the
      // four segments.
      DrawSegment(raster, a.x, a.y, b.x, a.y, attribute);
      DrawSegment(raster, a.x, b.y, b.x, b.y, attribute);
      DrawSegment(raster, a.x, a.y, a.x, b.y, attribute);
      DrawSegment(raster, b.x, a.y, b.x, b.y, attribute);
      break;
    case LineKind::kFilledBox:
      FillClippedBox(raster, a.x, a.y, b.x, b.y, attribute);
      break;
  }
  // Set only after drawing, so a call that fails earlier leaves the current colour as it was.
  g.current_colour = attribute;
  return Outcome::kOk;
}

}  // namespace qv
