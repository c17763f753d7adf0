#include "frontends/window/frame_scaler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace qv::sdl {
namespace {

// Sixteen colours with every channel distinct, packed one byte a channel.
std::array<std::uint32_t, 16> Colours() {
  std::array<std::uint32_t, 16> colours{};
  for (std::uint32_t a = 0; a < 16; ++a) colours[a] = 0xFF000000U | (a * 17) << 16 | (255 - a * 13) << 8 | (a * 7 + 3);
  return colours;
}

std::vector<std::uint8_t> Pattern(int w, int h) {
  std::vector<std::uint8_t> source(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) source[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>((x * 7 + y * 3 + x * y) % 16);
  }
  return source;
}

// The picture as a card draws it: enlarged by whole numbers, then sampled linearly at each
// output pixel's centre (edges clamped), in real numbers.
double Reference(const std::vector<std::uint8_t>& source, int w, int h, int px, int py, int out_w, int out_h,
                 int x, int y, int shift) {
  const auto channel = [&](int sx, int sy) {
    return static_cast<double>((Colours()[source[static_cast<std::size_t>(sy / py) * w + sx / px]] >> shift) & 0xFF);
  };
  const auto sample = [](int i, int out, int enlarged, int& near, double& fraction) {
    const double at = (i + 0.5) * enlarged / out - 0.5;
    near = static_cast<int>(std::floor(at));
    fraction = at - near;
    if (near < 0) near = 0, fraction = 0;
    if (near >= enlarged - 1) near = enlarged - 1, fraction = 0;
  };
  int nx = 0, ny = 0;
  double fx = 0, fy = 0;
  sample(x, out_w, w * px, nx, fx);
  sample(y, out_h, h * py, ny, fy);
  const int nx1 = std::min(nx + 1, w * px - 1);
  const int ny1 = std::min(ny + 1, h * py - 1);
  const double top = channel(nx, ny) * (1 - fx) + channel(nx1, ny) * fx;
  const double bottom = channel(nx, ny1) * (1 - fx) + channel(nx1, ny1) * fx;
  return top * (1 - fy) + bottom * fy;
}

TEST(SdlFrameScaler, OnePassLooksAsEnlargingThenFiltering) {
  struct Case { int w, h, px, py, out_w, out_h; };
  const Case cases[] = {
      {64, 48, 2, 2, 128, 96},    // whole numbers: every pixel a screen pixel
      {64, 35, 2, 3, 128, 96},    // rows stretched, as 640x350 in a 4:3 view
      {64, 40, 3, 4, 150, 112},   // neither way whole
      {64, 48, 1, 1, 40, 30},     // smaller than the screen
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> source = Pattern(c.w, c.h);
    constexpr int kPitch = 160;  // wider than the picture: rows land where the pitch says
    std::vector<std::uint32_t> out(static_cast<std::size_t>(kPitch) * c.out_h, 0x12345678U);
    FrameScaler scaler;
    scaler.Draw(source.data(), c.w, c.h, c.px, c.py, Colours(), {out.data(), c.out_w, c.out_h, kPitch});
    int worst = 0;
    for (int y = 0; y < c.out_h; ++y) {
      for (int x = 0; x < c.out_w; ++x) {
        const std::uint32_t pixel = out[static_cast<std::size_t>(y) * kPitch + x];
        for (const int shift : {0, 8, 16}) {
          const double expected = Reference(source, c.w, c.h, c.px, c.py, c.out_w, c.out_h, x, y, shift);
          worst = std::max(worst, static_cast<int>(std::lround(std::fabs(((pixel >> shift) & 0xFF) - expected))));
        }
      }
      EXPECT_EQ(out[static_cast<std::size_t>(y) * kPitch + c.out_w], 0x12345678U) << "wrote past a row";
    }
    EXPECT_LE(worst, 2) << c.w << "x" << c.h << " to " << c.out_w << "x" << c.out_h;
    if (c.out_w == c.w * c.px && c.out_h == c.h * c.py) {
      for (int y = 0; y < c.out_h; ++y) {
        for (int x = 0; x < c.out_w; ++x) {
          ASSERT_EQ(out[static_cast<std::size_t>(y) * kPitch + x],
                    Colours()[source[static_cast<std::size_t>(y / c.py) * c.w + x / c.px]]);
        }
      }
    }
  }
}

TEST(SdlFrameScaler, RowsBlendOnlyWhereTwoScreenRowsMeet) {
  // 350 rows enlarged three times to 1050, filtered to 960: each output row is one screen row
  // or a blend of two neighbours.
  const auto taps = FrameScaler::TapsFor(960, 350, 3);
  ASSERT_EQ(taps.size(), 960U);
  int blended = 0;
  for (const auto& tap : taps) {
    EXPECT_LT(tap.first, 350);
    EXPECT_TRUE(tap.weight == 0 || tap.second == tap.first + 1);
    EXPECT_LT(tap.weight, 256);
    blended += tap.weight != 0 ? 1 : 0;
  }
  EXPECT_GT(blended, 0);
  EXPECT_LT(blended, 350);
  EXPECT_EQ(taps.front().first, 0);
  EXPECT_EQ(taps.back().first, 349);
}

}  // namespace
}  // namespace qv::sdl
