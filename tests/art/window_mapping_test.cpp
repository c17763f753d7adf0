/*
 * Checks how SetWindow maps real coordinates onto the viewport. PenAfterPlotting plots a RealPoint
 * in colour 1 and reads back the pixel pen, so each expectation shows where a window point lands.
 * The cases cover both y directions, unsorted corners, rounding, circle radius, degenerate windows
 * and ResetWindow.
 */
#include <gtest/gtest.h>

#include "art/graphics.h"
#include "machine/display.h"
#include "tests/art/art_screen.h"

namespace qv {
namespace {

using test::UseGraphicsScreen;
using test::UseViewport;

struct Pen {
  int x, y;
  bool operator==(const Pen&) const = default;
};

Pen PenAfterPlotting(double x, double y) {
  EXPECT_EQ(PlotPoint(RealPoint{x, y}, 1), Outcome::kOk);
  return {Graphics().pen_x, Graphics().pen_y};
}

TEST(ArtWindowMapping, CornersLandOnTheViewportEdgesInBothForms) {
  struct Case {
    WindowForm form;
    double x1, y1, x2, y2;  // given unsorted on purpose in one case
    Pen low_corner, high_corner;  // where (-1,-1) and (1,1) land
  };
  // With the viewport at 10..110 by 20..70, kYDown puts the window's low y on row 20 and kYUp puts
  // it on row 70. The third case swaps the corners and must map as the first does.
  const Case cases[] = {
      {WindowForm::kYDown, -1, -1, 1, 1, {10, 20}, {110, 70}},
      {WindowForm::kYUp, -1, -1, 1, 1, {10, 70}, {110, 20}},
      {WindowForm::kYDown, 1, 1, -1, -1, {10, 20}, {110, 70}},
  };
  for (const Case& c : cases) {
    UseGraphicsScreen(Screen::kEga350);
    UseViewport(10, 20, 110, 70);
    ASSERT_EQ(SetWindow(c.x1, c.y1, c.x2, c.y2, c.form), Outcome::kOk);
    EXPECT_EQ(PenAfterPlotting(-1, -1), c.low_corner);
    EXPECT_EQ(PenAfterPlotting(1, 1), c.high_corner);
    // The window centre lands midway: (10+110)/2 = 60 and (20+70)/2 = 45.
    EXPECT_EQ(PenAfterPlotting(0, 0), (Pen{60, 45}));
  }
}

TEST(ArtWindowMapping, RoundsHalvesToEvenAndScalesCircleRadius) {
  UseGraphicsScreen(Screen::kVga480);
  UseViewport(0, 0, 100, 100);
  ASSERT_EQ(SetWindow(0, 0, 200, 200), Outcome::kOk);  // half a pixel per unit
  EXPECT_EQ(PenAfterPlotting(1, 3), (Pen{0, 2}));      // 0.5 -> 0, 1.5 -> 2
  EXPECT_EQ(PenAfterPlotting(5, 7), (Pen{2, 4}));      // 2.5 -> 2, 3.5 -> 4
  // Radius 40 units is 20 pixels across (round circle on this screen).
  ASSERT_EQ(DrawCircle(RealPoint{100, 100}, 40, 4), Outcome::kOk);
  // The centre (100,100) maps to pixel (50,50), so the circle's right edge is at x 70 and its top
  // is at y 30.
  EXPECT_EQ(TheDisplay().Pixel(70, 50), 4);
  EXPECT_EQ(TheDisplay().Pixel(71, 50), 0);
  EXPECT_EQ(TheDisplay().Pixel(50, 30), 4);
}

TEST(ArtWindowMapping, EqualCornersAreInvalidAndResetEndsTheMapping) {
  UseGraphicsScreen(Screen::kEga350);
  EXPECT_EQ(SetWindow(3, 0, 3, 10), Outcome::kInvalidArgument);
  EXPECT_EQ(SetWindow(0, 5, 10, 5), Outcome::kInvalidArgument);
  EXPECT_FALSE(Graphics().window.has_value());
  const int pen_x = Graphics().pen_x;
  ASSERT_EQ(SetWindow(0, 0, 1, 1), Outcome::kOk);
  EXPECT_EQ(Graphics().pen_x, pen_x);  // the window does not move the pen
  ResetWindow();
  // With the mapping ended and the viewport at the screen origin, window coordinates are pixel
  // coordinates again.
  EXPECT_EQ(PenAfterPlotting(7, 9), (Pen{7, 9}));
}

}  // namespace
}  // namespace qv
