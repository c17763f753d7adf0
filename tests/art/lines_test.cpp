#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "art/graphics.h"
#include "machine/display.h"
#include "tests/art/art_screen.h"
#include "tests/support/session.h"

namespace qv {
namespace {

using test::Region;
using test::UseGraphicsScreen;
using test::UseViewport;
using Rows = std::vector<std::string>;

std::set<std::pair<int, int>> PixelsOf(std::uint8_t attribute, int x0, int y0, int x1, int y1) {
  std::set<std::pair<int, int>> set;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (TheDisplay().Pixel(x, y) == attribute) set.insert({x, y});
    }
  }
  return set;
}

TEST(ArtLines, SteppedFromTheLeftWithTheFourTimesErrorTerm) {
  struct Case {
    IntPoint from, to;
    Rows expected;  // region (0,0)-(5,5)
  };
  const Case cases[] = {
      // Shallow: e starts at 4h - dx, so the first row step comes at once.
      {{0, 0}, {5, 2}, {"4.....", ".444..", "....44", "......", "......", "......"}},
      // Steep, going up from the left end.
      {{0, 5}, {2, 0}, {"..4...", "..4...", ".4....", ".4....", ".4....", "4....."}},
      // Zero length: the single pixel.
      {{3, 3}, {3, 3}, {"......", "......", "......", "...4..", "......", "......"}},
  };
  for (const Case& c : cases) {
    UseGraphicsScreen(Screen::kVga480);
    ASSERT_EQ(DrawLine(c.from, c.to, 4), Outcome::kOk);
    EXPECT_EQ(Region(0, 0, 5, 5), c.expected) << c.from.x << "," << c.from.y;
  }
}

TEST(ArtLines, PixelSetDoesNotDependOnWhichEndComesFirst) {
  const std::pair<IntPoint, IntPoint> lines[] = {
      {{10, 10}, {47, 23}}, {{10, 40}, {17, 3}}, {{5, 5}, {60, 60}}, {{50, 8}, {3, 31}}, {{0, 0}, {9, 40}},
  };
  for (const auto& [a, b] : lines) {
    UseGraphicsScreen(Screen::kEga350);
    DrawLine(a, b, 4);
    const auto forward = PixelsOf(4, 0, 0, 63, 63);
    UseGraphicsScreen(Screen::kEga350);
    DrawLine(b, a, 4);
    EXPECT_EQ(PixelsOf(4, 0, 0, 63, 63), forward) << a.x << "," << a.y << " " << b.x << "," << b.y;
  }
}

TEST(ArtLines, BoxesAndClippingToTheViewport) {
  UseGraphicsScreen(Screen::kEga350);
  UseViewport(2, 2, 6, 5);
  // Offsets from the origin (2,2); the right part of each box lies outside the viewport.
  DrawLine(IntPoint{0, 0}, IntPoint{6, 2}, 4, LineKind::kBoxOutline);
  DrawLine(IntPoint{1, 3}, IntPoint{-3, 9}, 2, LineKind::kFilledBox);
  EXPECT_EQ(Region(0, 0, 8, 7), (Rows{
                                    ".........",
                                    ".........",
                                    "..44444..",
                                    "..4......",
                                    "..44444..",
                                    "..22.....",
                                    ".........",
                                    ".........",
                                }));
  // The pen ends on the second point, the colour stays current.
  EXPECT_EQ(Graphics().pen_x, -1);
  EXPECT_EQ(Graphics().pen_y, 11);
  EXPECT_EQ(Graphics().current_colour, 2);
}

TEST(ArtLines, PointForms) {
  UseGraphicsScreen(Screen::kEga350);
  UseViewport(100, 50, 300, 200);
  GraphicsState& g = Graphics();
  g.default_foreground = 7;
  g.pen_fraction_x = 3;
  ASSERT_EQ(PlotPoint(IntPoint{5, 6}), Outcome::kOk);
  EXPECT_EQ(TheDisplay().Pixel(105, 56), 7);
  EXPECT_EQ(g.current_colour, 7);
  EXPECT_EQ(g.pen_fraction_x, 128);
  ASSERT_EQ(PlotPoint(StepPoint{-2, 4}, 20), Outcome::kOk);  // colour above 15: 15
  EXPECT_EQ(TheDisplay().Pixel(103, 60), 15);
  ASSERT_EQ(PlotPoint(RealPoint{2.5, 3.5}, 1), Outcome::kOk);  // halves to even
  EXPECT_EQ(TheDisplay().Pixel(102, 54), 1);
  ASSERT_EQ(DrawLine(PenPoint{}, StepPoint{3, 0}, 2), Outcome::kOk);
  EXPECT_EQ(Region(102, 54, 105, 54, 0), (Rows{"2222"}));
  // Outside the viewport: nothing is set, the pen goes there all the same.
  ASSERT_EQ(PlotPoint(IntPoint{-10, -10}, 3), Outcome::kOk);
  EXPECT_EQ(TheDisplay().Pixel(90, 40), 0);
  EXPECT_EQ(g.pen_x, 90);
  // A point beyond the 16-bit range fails and leaves the pen.
  EXPECT_EQ(PlotPoint(IntPoint{40000, 0}, 3), Outcome::kOverflow);
  EXPECT_EQ(g.pen_x, 90);
}

TEST(ArtLines, TextScreenIsAnInvalidArgument) {
  static test::Session session;
  session.Start("");
  TheDisplay().screen = Screen::kText;
  TheDisplay().pixels.clear();
  EXPECT_EQ(PlotPoint(IntPoint{1, 1}), Outcome::kInvalidArgument);
  EXPECT_EQ(DrawLine(IntPoint{1, 1}, IntPoint{5, 5}), Outcome::kInvalidArgument);
  EXPECT_EQ(FloodFill(IntPoint{1, 1}), Outcome::kInvalidArgument);
  EXPECT_EQ(DrawCircle(IntPoint{1, 1}, 4), Outcome::kInvalidArgument);
  EXPECT_EQ(RunDrawMacro("r4"), Outcome::kInvalidArgument);
  EXPECT_EQ(SetWindow(0, 0, 1, 1), Outcome::kInvalidArgument);
}

}  // namespace
}  // namespace qv
