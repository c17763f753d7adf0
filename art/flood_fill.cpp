#include "art/flood_fill.h"

#include <vector>

#include "art/graphics.h"
#include "art/point_resolution.h"
#include "art/raster.h"

namespace qv {

namespace {

struct Seed {
  std::int16_t x, y;
};

// Pushes one seed for each stretch of non-border pixels of row y between x_from and x_to.
bool SeedRow(const ClippedRaster& raster, int y, int x_from, int x_to, std::uint8_t border,
             std::vector<Seed>& pending, std::size_t max_pending) {
  bool in_stretch = false;
  for (int x = x_from; x <= x_to; ++x) {
    const bool open = raster.At(x, y) != border;
    if (open && !in_stretch) {
      if (pending.size() >= max_pending) return false;
      pending.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
    }
    in_stretch = open;
  }
  return true;
}

}  // namespace

Outcome FillFrom(int x, int y, std::uint8_t paint, std::uint8_t border, std::size_t max_pending_seeds) {
  ClippedRaster raster;
  if (!raster.Inside(x, y) || raster.At(x, y) == border) return Outcome::kOk;
  std::vector<Seed> pending;
  pending.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
  while (!pending.empty()) {
    const Seed seed = pending.back();
    pending.pop_back();
    const int row = seed.y;
    // A seed may have been painted over since it was pushed (when paint and border agree).
    if (raster.At(seed.x, row) == border) continue;
    int run_left = seed.x;
    while (run_left > raster.left && raster.At(run_left - 1, row) != border) --run_left;
    int run_right = seed.x;
    while (run_right < raster.right && raster.At(run_right + 1, row) != border) ++run_right;
    bool changed = false;
    for (int px = run_left; px <= run_right; ++px) {
      if (raster.At(px, row) != paint) {
        raster.Set(px, row, paint);
        changed = true;
      }
    }
    // A run that was already all paint colour leads nowhere new.
    if (!changed) continue;
    if (row > raster.top &&
        !SeedRow(raster, row - 1, run_left, run_right, border, pending, max_pending_seeds)) {
      return Outcome::kOutOfMemory;
    }
    if (row < raster.bottom &&
        !SeedRow(raster, row + 1, run_left, run_right, border, pending, max_pending_seeds)) {
      return Outcome::kOutOfMemory;
    }
  }
  return Outcome::kOk;
}

Outcome FloodFill(Point point, std::optional<int> paint, std::optional<int> border) {
  CheckBetweenSteps();
  if (!OnGraphicsScreen()) return Outcome::kInvalidArgument;
  ScreenPixel at{};
  if (const Outcome outcome = ResolvePoint(point, at); outcome != Outcome::kOk) return outcome;
  GraphicsState& g = Graphics();
  const std::uint8_t paint_attribute = paint ? ColourAttribute(*paint) : g.default_foreground;
  const std::uint8_t border_attribute = border ? ColourAttribute(*border) : paint_attribute;
  g.current_colour = paint_attribute;
  return FillFrom(at.x, at.y, paint_attribute, border_attribute);
}

}  // namespace qv
