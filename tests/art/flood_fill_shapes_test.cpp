// The run fill against the plainest fill of the same rule, pixel for pixel, on shapes that
// break areas into many short runs: gratings, a spiral corridor, rings with holes, noise, and
// runs that already hold the paint colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "art/flood_fill.h"
#include "art/graphics.h"
#include "machine/display.h"
#include "tests/art/art_screen.h"

namespace qv {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 350;
// The viewport the shapes are filled in: clipped on every side, so runs end at its edges too.
constexpr int kLeft = 3, kTop = 5, kRight = 601, kBottom = 340;
constexpr std::uint8_t kBorder = 4;

using Pixels = std::vector<std::uint8_t>;

// The fill rule one pixel at a time: from a seed the run extends to the border or the viewport
// edge and is painted; a run in which no pixel changed searches no further; otherwise every
// stretch of non-border pixels in the rows above and below, within the run, is a new seed.
void PlainFill(Pixels& pixels, int x, int y, std::uint8_t paint, std::uint8_t border) {
  const auto at = [&](int px, int py) -> std::uint8_t& { return pixels[static_cast<std::size_t>(py) * kWidth + px]; };
  if (x < kLeft || x > kRight || y < kTop || y > kBottom || at(x, y) == border) return;
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    const auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (at(sx, sy) == border) continue;
    int left = sx;
    while (left > kLeft && at(left - 1, sy) != border) --left;
    int right = sx;
    while (right < kRight && at(right + 1, sy) != border) ++right;
    bool changed = false;
    for (int px = left; px <= right; ++px) {
      changed = changed || at(px, sy) != paint;
      at(px, sy) = paint;
    }
    if (!changed) continue;
    for (const int row : {sy - 1, sy + 1}) {
      if (row < kTop || row > kBottom) continue;
      bool open = false;
      for (int px = left; px <= right; ++px) {
        const bool now_open = at(px, row) != border;
        if (now_open && !open) seeds.push_back({px, row});
        open = now_open;
      }
    }
  }
}

// A small deterministic source for the noisy shapes.
struct Lcg {
  std::uint32_t state;
  std::uint32_t Next() { return state = state * 1664525U + 1013904223U; }
};

void Put(Pixels& pixels, int x, int y, std::uint8_t attribute) {
  if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels[static_cast<std::size_t>(y) * kWidth + x] = attribute;
}

// Every other pixel of every other row is border: each open row meets hundreds of one-pixel runs.
void Grating(Pixels& pixels) {
  for (int y = 1; y < kHeight; y += 2) {
    for (int x = 1; x < kWidth; x += 2) Put(pixels, x, y, kBorder);
  }
}

// Upright bars with a gap at alternate ends: one corridor winding across the whole width.
void Meander(Pixels& pixels) {
  for (int x = 2; x < kWidth; x += 2) {
    const bool gap_at_top = (x / 2) % 2 == 0;
    for (int y = 0; y < kHeight; ++y) {
      if (gap_at_top ? y > kTop + 1 : y < kBottom - 1) Put(pixels, x, y, kBorder);
    }
  }
}

// A square spiral wall with a one-pixel corridor between its turns, around the start.
void Spiral(Pixels& pixels) {
  int x0 = 0, y0 = 0, x1 = kWidth - 1, y1 = kHeight - 1;
  while (x1 - x0 > 4 && y1 - y0 > 4) {
    for (int x = x0; x <= x1; ++x) Put(pixels, x, y0, kBorder);
    for (int y = y0; y <= y1; ++y) Put(pixels, x1, y, kBorder);
    for (int x = x0; x <= x1; ++x) Put(pixels, x, y1, kBorder);
    for (int y = y0 + 2; y <= y1; ++y) Put(pixels, x0, y, kBorder);
    Put(pixels, x0 + 1, y0 + 2, kBorder);
    x0 += 2, y0 += 2, x1 -= 2, y1 -= 2;
  }
}

// Closed rings (holes the fill must go around), some holding the paint colour 2 or another
// colour inside, on a background strewn with paint-coloured runs.
void Rings(Pixels& pixels) {
  Lcg random{7};
  for (int y = 0; y < kHeight; y += 3) {
    const int x = static_cast<int>(random.Next() % kWidth);
    for (int i = 0; i < 40; ++i) Put(pixels, x + i, y, 2);
  }
  for (int cy = 8; cy < kHeight; cy += 17) {
    for (int cx = 6 + (cy % 34 == 8 ? 0 : 8); cx < kWidth; cx += 16) {
      const int r = 3 + static_cast<int>(random.Next() % 4);
      const std::uint8_t inside = static_cast<std::uint8_t>(random.Next() % 3 == 0 ? 2 : 9);
      for (int y = cy - r; y <= cy + r; ++y) {
        for (int x = cx - r; x <= cx + r; ++x) {
          const bool edge = y == cy - r || y == cy + r || x == cx - r || x == cx + r;
          Put(pixels, x, y, edge ? kBorder : inside);
        }
      }
    }
  }
}

// Border pixels at random with pockets of every colour, the paint colour among them.
void Noise(Pixels& pixels) {
  Lcg random{12345};
  for (auto& pixel : pixels) {
    const std::uint32_t r = random.Next() >> 24;
    pixel = r < 70 ? kBorder : r < 90 ? 2 : static_cast<std::uint8_t>(r % 16 == kBorder ? 0 : r % 16);
  }
}

struct Shape {
  const char* name;
  std::function<void(Pixels&)> draw;
  int x, y;  // the fill starts on the first pixel from here on that it can paint
  std::uint8_t paint;
  std::uint8_t border;
};

std::ostream& operator<<(std::ostream& out, const Shape& shape) { return out << shape.name; }

class ArtFloodFillShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(ArtFloodFillShapes, PaintLikeThePlainFill) {
  const Shape& shape = GetParam();
  test::UseGraphicsScreen(Screen::kEga350);
  Pixels start(static_cast<std::size_t>(kWidth) * kHeight, 0);
  shape.draw(start);
  std::size_t first = static_cast<std::size_t>(shape.y) * kWidth + shape.x;
  while (start[first] == shape.border || start[first] == shape.paint) ++first;
  const int x = static_cast<int>(first % kWidth);
  const int y = static_cast<int>(first / kWidth);
  Pixels expected = start;
  PlainFill(expected, x, y, shape.paint, shape.border);
  ASSERT_GT(std::count(expected.begin(), expected.end(), shape.paint),
            std::count(start.begin(), start.end(), shape.paint) + 1000)
      << "the shape leaves the fill too little to do";

  TheDisplay().pixels = start;
  test::UseViewport(kLeft, kTop, kRight, kBottom);
  ASSERT_EQ(FloodFill(IntPoint{x - kLeft, y - kTop}, shape.paint, shape.border), Outcome::kOk);
  EXPECT_TRUE(TheDisplay().pixels == expected) << "differs from the plain fill";
  // Twice over: the second fill finds its first run already in the paint colour.
  ASSERT_EQ(FloodFill(IntPoint{x - kLeft, y - kTop}, shape.paint, shape.border), Outcome::kOk);
  PlainFill(expected, x, y, shape.paint, shape.border);
  EXPECT_TRUE(TheDisplay().pixels == expected) << "differs from the plain fill, filled again";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ArtFloodFillShapes,
    ::testing::Values(Shape{"Grating", Grating, 10, 10, 2, kBorder},
                      Shape{"GratingPaintIsBorder", Grating, 10, 10, kBorder, kBorder},
                      Shape{"Meander", Meander, 3, 300, 2, kBorder},
                      Shape{"MeanderPaintIsBorder", Meander, 3, 300, kBorder, kBorder},
                      Shape{"Spiral", Spiral, 320, 175, 2, kBorder},
                      Shape{"SpiralPaintIsBorder", Spiral, 320, 175, kBorder, kBorder},
                      Shape{"Rings", Rings, 100, 100, 2, kBorder},
                      Shape{"RingsPaintIsBorder", Rings, 100, 100, kBorder, kBorder},
                      Shape{"Noise", Noise, 300, 170, 2, kBorder},
                      Shape{"NoisePaintIsBorder", Noise, 300, 170, kBorder, kBorder}),
    [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv
