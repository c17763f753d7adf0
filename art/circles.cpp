#include <cmath>
#include <numbers>

#include "art/point_resolution.h"
#include "art/raster.h"
#include "machine/display.h"
#include "services/machine.h"

namespace qv {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// offset * factor / 256 to the nearest pixel, halves to even.
int ScaleOffset(int offset, int factor_256) {
  const int product = offset * factor_256;  // both non-negative
  int whole = product >> 8;
  const int rest = product & 0xFF;
  if (rest > 128 || (rest == 128 && (whole & 1) != 0)) ++whole;
  return whole;
}

// The ellipse's shape: which axis is squeezed and by how many 256ths.
struct Squeeze {
  bool vertical;  // true: vertical offsets are scaled; false: horizontal ones
  int factor_256;
};

Squeeze SqueezeFor(double aspect) {
  const double a = std::fabs(aspect);
  if (a <= 1.0) return {true, static_cast<int>(std::nearbyint(256.0 * a))};
  return {false, static_cast<int>(std::nearbyint(256.0 / a))};
}

// An angle as given: its size and whether a radius line goes to that end of the arc.
struct ArcEnd {
  double angle;
  bool radius_line;
};

ArcEnd ArcEndOf(double given) { return {std::fabs(given), given < 0}; }

bool AngleIsValid(double given) {
  // Compared as 32-bit reals, the precision the reader's angles are written in.
  return std::isfinite(given) && static_cast<float>(std::fabs(given)) <= static_cast<float>(kTwoPi);
}

class EllipsePlotter {
 public:
  EllipsePlotter(ClippedRaster& raster, int cx, int cy, Squeeze squeeze, std::uint8_t colour)
      : raster_(raster), cx_(cx), cy_(cy), squeeze_(squeeze), colour_(colour) {}

  // Plots the point at circle offset (dx right, dy up) if `keep` accepts its angle.
  template <typename Keep>
  void Plot(int dx, int dy, const Keep& keep) {
    if (!keep(dx, dy)) return;
    int sx = dx < 0 ? -dx : dx;
    int sy = dy < 0 ? -dy : dy;
    if (squeeze_.vertical) {
      sy = ScaleOffset(sy, squeeze_.factor_256);
    } else {
      sx = ScaleOffset(sx, squeeze_.factor_256);
    }
    raster_.Put(cx_ + (dx < 0 ? -sx : sx), cy_ - (dy < 0 ? -sy : sy), colour_);
  }

  // The pixel at `angle` on the ellipse (as the circle's offset scaled like every other point).
  ScreenPixel PointAt(double angle, int radius) const {
    double ex = radius * std::cos(angle);
    double ey = radius * std::sin(angle);
    const double factor = squeeze_.factor_256 / 256.0;
    if (squeeze_.vertical) {
      ey *= factor;
    } else {
      ex *= factor;
    }
    return {cx_ + static_cast<int>(std::nearbyint(ex)), cy_ - static_cast<int>(std::nearbyint(ey))};
  }

 private:
  ClippedRaster& raster_;
  int cx_, cy_;
  Squeeze squeeze_;
  std::uint8_t colour_;
};

}  // namespace

Outcome DrawCircle(Point centre, double radius, std::optional<int> colour, std::optional<Arc> arc,
                   std::optional<double> aspect) {
  CheckBetweenSteps();
  if (!OnGraphicsScreen()) return Outcome::kInvalidArgument;
  if (std::isnan(radius) || (aspect && std::isnan(*aspect))) return Outcome::kInvalidArgument;
  if (arc && (!AngleIsValid(arc->start_rad) || !AngleIsValid(arc->end_rad))) {
    return Outcome::kInvalidArgument;
  }
  GraphicsState& g = Graphics();
  const double scaled_radius = g.window ? radius * g.window->scale_x : radius;
  const std::optional<int> r = RoundToInt16(scaled_radius);
  if (!r) return Outcome::kOverflow;
  if (*r < 0) return Outcome::kInvalidArgument;

  ScreenPixel c{};
  if (const Outcome outcome = ResolvePoint(centre, c); outcome != Outcome::kOk) return outcome;
  const std::uint8_t attribute = colour ? ColourAttribute(*colour) : g.default_foreground;
  g.current_colour = attribute;

  const Squeeze squeeze = SqueezeFor(aspect.value_or(ScreenAspect(TheDisplay().screen)));
  ClippedRaster raster;
  EllipsePlotter plotter(raster, c.x, c.y, squeeze, attribute);

  std::optional<ArcEnd> from;
  std::optional<ArcEnd> to;
  if (arc) {
    from = ArcEndOf(arc->start_rad);
    to = ArcEndOf(arc->end_rad);
  }
  // Counterclockwise on the screen from `from` to `to`, through 0 when from > to.
  auto keep = [&](int dx, int dy) {
    if (!arc) return true;
    double angle = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
    if (angle < 0) angle += kTwoPi;
    if (from->angle <= to->angle) return angle >= from->angle && angle <= to->angle;
    return angle >= from->angle || angle <= to->angle;
  };

  // Midpoint method over one octant, mirrored into all eight.
  int x = 0;
  int y = *r;
  int error = 1 - *r;
  for (;;) {
    plotter.Plot(x, y, keep);
    plotter.Plot(-x, y, keep);
    plotter.Plot(x, -y, keep);
    plotter.Plot(-x, -y, keep);
    plotter.Plot(y, x, keep);
    plotter.Plot(-y, x, keep);
    plotter.Plot(y, -x, keep);
    plotter.Plot(-y, -x, keep);
    if (x >= y) break;
    if (error >= 0) {
      error += 2 - 2 * y;
      --y;
    }
    error += 2 * x + 3;
    ++x;
  }

  if (arc) {
    // The arc always reaches the pixels of its two end angles.
    for (const ArcEnd& end : {*from, *to}) {
      const ScreenPixel tip = plotter.PointAt(end.angle, *r);
      raster.Put(tip.x, tip.y, attribute);
      if (end.radius_line) DrawSegment(raster, c.x, c.y, tip.x, tip.y, attribute);
    }
  }
  return Outcome::kOk;
}

}  // namespace qv
