/*
 * Tests DrawCircle on a fresh graphics screen for each case: exact pixels of small circles, how
 * the aspect argument and the screen choose the ellipse's half-width and half-height, which screen
 * quadrants an arc covers, the radius lines drawn for negative arc angles, and which inputs fail
 * without drawing or moving the pen. Results are read back through Region, CountPixels and
 * ExtentOf.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "art/graphics.h"
#include "machine/display.h"
#include "tests/art/art_screen.h"

namespace qv {
namespace {

using test::CountPixels;
using test::ExtentOf;
using test::Region;
using test::UseGraphicsScreen;
using Rows = std::vector<std::string>;

// Arc angles are in radians.
constexpr double kPi = std::numbers::pi;

TEST(ArtCircles, SmallRoundCircleEveryPixel) {
  UseGraphicsScreen(Screen::kVga480);
  ASSERT_EQ(DrawCircle(IntPoint{3, 3}, 2, 4), Outcome::kOk);
  // Radius 2 around (3,3) reaches columns and rows 1 to 5, with the four corner pixels of that
  // square left blank.
  EXPECT_EQ(Region(0, 0, 6, 6), (Rows{
                                    ".......",
                                    "..444..",
                                    ".4...4.",
                                    ".4...4.",
                                    ".4...4.",
                                    "..444..",
                                    ".......",
                                }));
  UseGraphicsScreen(Screen::kVga480);
  ASSERT_EQ(DrawCircle(IntPoint{1, 1}, 0.4, 4), Outcome::kOk);  // radius rounds to 0: one pixel
  EXPECT_EQ(Region(0, 0, 2, 2), (Rows{"...", ".4.", "..."}));
}

TEST(ArtCircles, AspectGivesTheEllipseSize) {
  struct Case {
    Screen screen;
    double radius;
    std::optional<double> aspect;
    int half_width, half_height;
  };
  // With an aspect above 1 the horizontal offsets shrink: on the reading screen 44 times 205/256
  // is 35.2, so 35 across and 44 down. Without an aspect the reading screen shrinks vertically: 10
  // times 187/256 is 7.3, so 7. An aspect of 0.35 gives 113 times 0.35 = 39.55, so 40 down, and an
  // aspect of 0 flattens the circle to a horizontal line.
  const Case cases[] = {
      {Screen::kEga350, 44, 1.25, 35, 44},   // factor 205/256 on the horizontal offsets
      {Screen::kEga350, 10, std::nullopt, 10, 7},  // 187/256 on the reading screen
      {Screen::kVga480, 10, std::nullopt, 10, 10},
      {Screen::kVga480, 113, 0.35, 113, 40},
      {Screen::kVga480, 40, 0, 40, 0},
  };
  for (const Case& c : cases) {
    UseGraphicsScreen(c.screen);
    ASSERT_EQ(DrawCircle(IntPoint{200, 150}, c.radius, 4, std::nullopt, c.aspect), Outcome::kOk);
    const test::Extent e = ExtentOf(4, 0, 0, 399, 299);
    EXPECT_EQ(e.left, 200 - c.half_width) << c.radius;
    EXPECT_EQ(e.right, 200 + c.half_width) << c.radius;
    EXPECT_EQ(e.top, 150 - c.half_height) << c.radius;
    EXPECT_EQ(e.bottom, 150 + c.half_height) << c.radius;
    // The pen ends at the centre and the circle's colour becomes the current colour.
    EXPECT_EQ(Graphics().pen_x, 200);
    EXPECT_EQ(Graphics().pen_y, 150);
    EXPECT_EQ(Graphics().current_colour, 4);
  }
}

TEST(ArtCircles, ArcsRunCounterclockwiseOnTheScreen) {
  struct Case {
    double start, end;
    // Which quadrants around (100,100) hold arc pixels: upper right, upper left, lower left,
    // lower right (as seen on the screen).
    bool ur, ul, ll, lr;
  };
  // Angles run counterclockwise from the right as seen on the screen, where the upper half has
  // smaller y. The third case starts in the lower right and passes through 0 into the upper right.
  const Case cases[] = {
      {0.1, kPi / 2 - 0.1, true, false, false, false},
      {kPi + 0.1, 3 * kPi / 2 - 0.1, false, false, true, false},
      {3 * kPi / 2 + 0.1, 0.5, true, false, false, true},  // through 0
  };
  for (const Case& c : cases) {
    UseGraphicsScreen(Screen::kVga480);
    ASSERT_EQ(DrawCircle(IntPoint{100, 100}, 30, 4, Arc{c.start, c.end}), Outcome::kOk);
    // Each box leaves out row and column 100 through the centre, so only pixels strictly inside a
    // quadrant count.
    EXPECT_EQ(CountPixels(4, 101, 60, 140, 99) > 0, c.ur) << c.start;
    EXPECT_EQ(CountPixels(4, 60, 60, 99, 99) > 0, c.ul) << c.start;
    EXPECT_EQ(CountPixels(4, 60, 101, 99, 140) > 0, c.ll) << c.start;
    EXPECT_EQ(CountPixels(4, 101, 101, 140, 140) > 0, c.lr) << c.start;
  }
}

TEST(ArtCircles, ArcReachesItsEndsAndNegativeAnglesDrawRadii) {
  UseGraphicsScreen(Screen::kVga480);
  const double start = 0.3;
  const double end = 2.0;
  // A negative start draws a radius from the centre to that end of the arc; the arc itself uses
  // the angle's magnitude.
  ASSERT_EQ(DrawCircle(IntPoint{100, 100}, 30, 4, Arc{-start, end}), Outcome::kOk);
  for (const double angle : {start, end}) {
    const int x = 100 + static_cast<int>(std::lround(30 * std::cos(angle)));
    // Screen y is subtracted because it grows downward; the 3 by 3 box allows for rounding.
    const int y = 100 - static_cast<int>(std::lround(30 * std::sin(angle)));
    EXPECT_GT(CountPixels(4, x - 1, y - 1, x + 1, y + 1), 0) << angle;
  }
  // The radius line to the start end only.
  EXPECT_EQ(TheDisplay().Pixel(100, 100), 4);
  const int mid_x = 100 + static_cast<int>(std::lround(15 * std::cos(start)));
  const int mid_y = 100 - static_cast<int>(std::lround(15 * std::sin(start)));
  EXPECT_GT(CountPixels(4, mid_x - 1, mid_y - 1, mid_x + 1, mid_y + 1), 0);
  // Halfway along the end radius lies at 15 cos 2.0 ≈ -6.2 and 15 sin 2.0 ≈ 13.6 from the centre,
  // about (94,86), inside this box.
  EXPECT_EQ(CountPixels(4, 90, 80, 96, 90), 0);  // around the end angle's halfway point: no radius
}

TEST(ArtCircles, Failures) {
  struct Case {
    const char* name;
    double radius;
    std::optional<Arc> arc;
    Outcome expected;
  };
  // 40000 is above the 16-bit maximum of 32767, and 6.3 is just beyond two pi (about 6.283).
  const Case cases[] = {
      {"negative radius", -3, std::nullopt, Outcome::kInvalidArgument},
      {"radius beyond 16 bits", 40000, std::nullopt, Outcome::kOverflow},
      {"start above two pi", 10, Arc{6.3, 1}, Outcome::kInvalidArgument},
      {"end below minus two pi", 10, Arc{1, -6.3}, Outcome::kInvalidArgument},
  };
  for (const Case& c : cases) {
    UseGraphicsScreen(Screen::kVga480);
    // The pen is placed away from the centre so that a failure which moved it would show.
    test::PutPen(5, 6);
    EXPECT_EQ(DrawCircle(IntPoint{100, 100}, c.radius, 4, c.arc), c.expected) << c.name;
    EXPECT_EQ(CountPixels(4), 0) << c.name;
    EXPECT_EQ(Graphics().pen_x, 5) << c.name;
  }
  UseGraphicsScreen(Screen::kVga480);
  // Exactly two pi is still accepted: the bound is inclusive.
  EXPECT_EQ(DrawCircle(IntPoint{100, 100}, 10, 4, Arc{0, 2 * kPi}), Outcome::kOk);
}

}  // namespace
}  // namespace qv
