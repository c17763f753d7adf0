/*
 * Tests for graphics viewports on the EGA 350 screen that SetUp selects. SetViewport fills or
 * borders a rectangle, sorts its corners, caps colours at 15, and rejects rectangles of zero size
 * or off the screen. ClearViewport and ClearScreen clear only the viewport and forget the printed
 * text under it. Each viewport call resets the pen and macro state, and a window's scale follows
 * the viewport it maps onto.
 */
#include <gtest/gtest.h>

#include "art/graphics.h"
#include "machine/display.h"
#include "services/graphics_state.h"
#include "services_fixture.h"

namespace qv::test {
namespace {

class ViewportsTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Each test starts on EGA 350, which is 640 by 350 pixels.
    SetScreenMode(Screen::kEga350);
  }
};

// Both corners are included: (100, 40) and (200, 60) take colour 4, and the fill colour becomes
// current_colour.
TEST_F(ViewportsTest, FillPaintsExactlyTheRectangle) {
  ASSERT_EQ(SetViewport(100, 40, 200, 60, 4), Outcome::kOk);
  EXPECT_EQ(Pixel(100, 40), 4);
  EXPECT_EQ(Pixel(200, 60), 4);
  EXPECT_EQ(Pixel(99, 40), 0);
  EXPECT_EQ(Pixel(201, 60), 0);
  EXPECT_EQ(Pixel(100, 39), 0);
  EXPECT_EQ(Pixel(100, 61), 0);
  EXPECT_EQ(Graphics().current_colour, 4);
  EXPECT_EQ(Graphics().left, 100);
  EXPECT_EQ(Graphics().bottom, 60);
}

// Corners given in any order are stored with the smaller values as left and top, and colour 20
// paints as 15.
TEST_F(ViewportsTest, CornersAreSortedAndColoursAboveFifteenAreFifteen) {
  ASSERT_EQ(SetViewport(200, 60, 100, 40, 20), Outcome::kOk);
  EXPECT_EQ(Graphics().left, 100);
  EXPECT_EQ(Graphics().top, 40);
  EXPECT_EQ(Pixel(150, 50), 15);
}

TEST_F(ViewportsTest, BorderStandsOnePixelOutside) {
  // The border is drawn one pixel outside the rectangle, and without a fill colour the inside is
  // not filled. A full-screen viewport whose border falls off the screen is still accepted.
  ASSERT_EQ(SetViewport(10, 10, 20, 20, std::nullopt, 2), Outcome::kOk);
  EXPECT_EQ(Pixel(9, 9), 2);
  EXPECT_EQ(Pixel(21, 15), 2);
  EXPECT_EQ(Pixel(15, 21), 2);
  EXPECT_EQ(Pixel(10, 10), 0);
  ASSERT_EQ(SetViewport(0, 0, 639, 349, std::nullopt, 2), Outcome::kOk);  // clipped away
}

TEST_F(ViewportsTest, InvalidViewportsChangeNothing) {
  SetViewport(0, 40, 639, 306);
  struct Case {
    int x1, y1, x2, y2;
  };
  // These are zero width, zero height, x below 0, x at 640 and y at 350; each is rejected and
  // leaves the earlier viewport and the pixels as they were.
  const Case cases[] = {{5, 5, 5, 50}, {5, 5, 50, 5}, {-1, 0, 10, 10}, {0, 0, 640, 10}, {0, 0, 10, 350}};
  for (const Case& c : cases) {
    EXPECT_EQ(SetViewport(c.x1, c.y1, c.x2, c.y2, 4), Outcome::kInvalidArgument);
    EXPECT_EQ(Graphics().top, 40);
    EXPECT_EQ(Pixel(5, 5), 0);
  }
  // Text mode has no viewports to set or reset, but ClearViewport there succeeds.
  SetScreenMode(Screen::kText);
  EXPECT_EQ(SetViewport(0, 0, 10, 10), Outcome::kInvalidArgument);
  EXPECT_EQ(ResetViewport(), Outcome::kInvalidArgument);
  EXPECT_EQ(ClearViewport(), Outcome::kOk);
}

// The screen is filled with 6 first, so clearing shows as 0 inside 0,40..639,306 and 6 just
// outside it. The current colour and the cursor stay.
TEST_F(ViewportsTest, ClearViewportPaintsOnlyTheViewport) {
  SetViewport(0, 0, 639, 349, 6);
  SetTextColour(11);
  SetViewport(0, 40, 639, 306);
  SetTextCursor(10, 10);
  ASSERT_EQ(ClearViewport(), Outcome::kOk);
  EXPECT_EQ(Pixel(0, 39), 6);
  EXPECT_EQ(Pixel(0, 40), 0);
  EXPECT_EQ(Pixel(639, 306), 0);
  EXPECT_EQ(Pixel(639, 307), 6);
  EXPECT_EQ(Graphics().current_colour, 11);
  EXPECT_EQ(GetTextCursor(), (TextPosition{10, 10}));
}

// A cell's printed text is forgotten when the cell's centre lies in the cleared viewport. With
// 14-pixel cells, row 3 spans y 28..41 with centre 35, above 40, so it stays. Row 22 spans
// 294..307 and its centre 301 lies inside, so it goes, though its last pixel row is outside. Row
// 23 starts at 308 and stays.
TEST_F(ViewportsTest, ClearingForgetsTheTextOfTheClearedCells) {
  for (int row = 3; row <= 23; ++row) {
    SetTextCursor(row, 1);
    PrintText("t");
  }
  SetViewport(0, 40, 639, 306);
  ClearViewport();
  EXPECT_EQ(PrintedAt(3, 1, 1), "t");   // its centre lies above the body
  EXPECT_EQ(PrintedAt(4, 1, 1), ".");
  EXPECT_EQ(PrintedAt(22, 1, 1), ".");
  EXPECT_EQ(PrintedAt(23, 1, 1), "t");
}

// With a viewport set, ClearScreen clears only the viewport and keeps the cursor. After
// ResetViewport it clears the whole screen and homes the cursor.
TEST_F(ViewportsTest, ClearScreenWithAndWithoutViewport) {
  SetViewport(0, 0, 639, 349, 6);
  SetViewport(0, 40, 639, 306);
  SetTextCursor(10, 10);
  ClearScreen();
  EXPECT_EQ(Pixel(0, 0), 6);
  EXPECT_EQ(Pixel(0, 40), 0);
  EXPECT_EQ(GetTextCursor(), (TextPosition{10, 10}));

  ResetViewport();
  EXPECT_EQ(Graphics().top, 0);
  ClearScreen();
  EXPECT_EQ(Pixel(0, 0), 0);
  EXPECT_EQ(Pixel(639, 349), 0);
  EXPECT_EQ(GetTextCursor(), (TextPosition{1, 1}));
}

// In text mode ClearScreen blanks viewport rows 1..24 and keeps row 25.
TEST_F(ViewportsTest, ClearScreenInTextModeClearsTheViewportRows) {
  SetScreenMode(Screen::kText);
  SetTextCursor(25, 1);
  PrintText("keep");
  SetTextCursor(3, 1);
  PrintText("gone");
  ClearScreen();
  EXPECT_EQ(TheDisplay().cells[2 * 80].character, ' ');
  EXPECT_EQ(TheDisplay().cells[24 * 80].character, 'k');
  EXPECT_EQ(GetTextCursor(), (TextPosition{1, 1}));
}

// Each call moves the pen to the viewport's centre and clears the macro scale and rotation. For
// 0,40..639,306 the centre is 640 / 2 = 320 across and 40 + 267 / 2 = 173 down, 267 being the
// viewport's height in pixels. The full screen gives 320 and 350 / 2 = 175.
TEST_F(ViewportsTest, ViewportCallsPerformTheMacroReset) {
  struct Case {
    const char* name;
    Outcome (*call)();
    int pen_x, pen_y;
  };
  const Case cases[] = {
      {"SetViewport", [] { return SetViewport(0, 40, 639, 306); }, 320, 40 + 267 / 2},
      {"ResetViewport", [] { return ResetViewport(); }, 320, 175},
      {"ClearViewport", [] { return ClearViewport(); }, 320, 175},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GraphicsState& graphics = Graphics();
    graphics.pen_x = graphics.pen_y = 3;
    graphics.macro_scale = 6;
    // An empty rotation still counts as set, so the check below proves the call clears it.
    graphics.macro_rotation = MacroRotation{};
    ASSERT_EQ(c.call(), Outcome::kOk);
    EXPECT_EQ(graphics.pen_x, c.pen_x);
    EXPECT_EQ(graphics.pen_y, c.pen_y);
    EXPECT_EQ(graphics.macro_scale, 0);
    EXPECT_FALSE(graphics.macro_rotation.has_value());
  }
}

// A window's scale is the viewport's span over the window's span. Across, 0 to 100 over 0 to 10
// gives 10; down, 50 over 10 gives 5; and the full 0..639 after ResetViewport gives 63.9.
TEST_F(ViewportsTest, WindowMappingFollowsANewViewport) {
  ASSERT_EQ(SetWindow(0, 0, 10, 10), Outcome::kOk);
  ASSERT_EQ(SetViewport(0, 0, 100, 50), Outcome::kOk);
  ASSERT_TRUE(Graphics().window.has_value());
  EXPECT_DOUBLE_EQ(Graphics().window->scale_x, 10.0);
  EXPECT_DOUBLE_EQ(Graphics().window->scale_y, 5.0);
  ResetViewport();
  EXPECT_DOUBLE_EQ(Graphics().window->scale_x, 63.9);
}

}  // namespace
}  // namespace qv::test
