/*
 * Tests the window's pure helpers. LayoutView fits a source screen into the output as a centred
 * 4:3 rectangle, with a whole-number enlargement per axis. InitialWindow chooses the first window
 * rectangle inside a display's usable area. BellTone produces the bell's samples at a given rate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frontends/window/bell_tone.h"
#include "frontends/window/view_layout.h"

namespace qv::sdl {
namespace {

TEST(SdlView, EveryScreenFillsA4To3AreaEnlargedByWholeNumbersFirst) {
  // In every case here each factor is the 4:3 area over the source size, rounded up and at least
  // 1. For 1920x1080 the area is 1440x1080 at x 240, and 1440/640 = 2.25 and 1080/350 ≈ 3.09 give
  // 3 and 4.
  struct Case { int out_w, out_h, src_w, src_h; ViewLayout layout; };
  const Case cases[] = {
      {1280, 960, 640, 480, {{0, 0, 1280, 960}, 2, 2}},     // exact: plain doubling
      {1280, 960, 640, 350, {{0, 0, 1280, 960}, 2, 3}},     // 350 rows stretched to 4:3
      {1280, 960, 640, 400, {{0, 0, 1280, 960}, 2, 3}},     // text screen
      {1920, 1080, 640, 350, {{240, 0, 1440, 1080}, 3, 4}}, // wide: pillarbox
      {800, 1000, 640, 480, {{0, 200, 800, 600}, 2, 2}},    // tall: letterbox
      {640, 480, 640, 350, {{0, 0, 640, 480}, 1, 2}},
      {320, 240, 640, 480, {{0, 0, 320, 240}, 1, 1}},       // smaller than the screen
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LayoutView(c.out_w, c.out_h, c.src_w, c.src_h), c.layout) << c.out_w << "x" << c.out_h;
  }
}

// In the first case, 1050 rows less 24 above and below leave 1002; at 4:3 that is 1336 wide,
// centred at x = (1920 − 1336) / 2 = 292. In the tiny case no such margin fits, and y stays 0.
TEST(SdlView, WindowStartsAsTheLargest4To3InsideTheUsableArea) {
  struct Case { PixelRect usable; PixelRect window; };
  const Case cases[] = {
      {{0, 0, 1920, 1050}, {292, 24, 1336, 1002}},
      {{0, 27, 1366, 741}, {221, 51, 924, 693}},              // a laptop: not just 640x480
      {{0, 0, 1440, 870}, {172, 24, 1096, 822}},
      {{1920, 0, 3840, 2130}, {1920 + 532, 24, 2776, 2082}},  // second display, 4K
      {{0, 0, 600, 400}, {66, 24, 468, 351}},                 // smaller than 640x480
      {{0, 0, 180, 130}, {4, 0, 172, 129}},                   // tiny: no room kept for a frame
  };
  for (const Case& c : cases) {
    const PixelRect window = InitialWindow(c.usable);
    EXPECT_EQ(window, c.window) << c.usable.w << "x" << c.usable.h;
    EXPECT_EQ(window.w * 3, window.h * 4);
    EXPECT_GE(window.x, c.usable.x);
    EXPECT_GE(window.y, c.usable.y);
    EXPECT_LE(window.x + window.w, c.usable.x + c.usable.w);
    EXPECT_LE(window.y + window.h, c.usable.y + c.usable.h);
  }
}

TEST(SdlView, BellToneIsSoftAndStartsAndEndsSilently) {
  // At 48000 samples a second, the tone holds kBellDuration_ms worth of samples.
  const auto tone = BellTone(48000);
  ASSERT_EQ(tone.size(), 48000u * kBellDuration_ms / 1000);
  EXPECT_NEAR(tone.front(), 0.0f, 1e-6);
  EXPECT_LT(std::abs(tone.back()), 1e-3);
  float peak = 0;
  float largest_step = 0;
  for (std::size_t i = 0; i < tone.size(); ++i) {
    peak = std::max(peak, std::abs(tone[i]));
    if (i > 0) largest_step = std::max(largest_step, std::abs(tone[i] - tone[i - 1]));
  }
  EXPECT_NEAR(peak, kBellAmplitude, 0.01);
  // No jump larger than the sine's own slope: no click anywhere.
  EXPECT_LE(largest_step, 2 * 3.1416f * kBellFrequency_hz / 48000 * kBellAmplitude * 1.01f);
}

}  // namespace
}  // namespace qv::sdl
