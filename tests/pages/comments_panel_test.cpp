// Page 5's panel: grey ground with a white frame, the fan of circles in clock-seeded colours
// (never the panel's grey), its heading and request, all clipped to the panel.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/comments_panel.h"
#include "services/graphics_state.h"
#include "tests/pages/page_screen.h"

namespace qv::test {
namespace {

class CommentsPanelTest : public PageScreenTest {
 protected:
  void DrawPanelAt(double seconds_since_midnight) {
    backend().set_seconds_since_midnight(seconds_since_midnight);
    ShowPageNumbers();
    SetTextColour(12);
    DrawCommentsCircles();
  }
};

TEST_F(CommentsPanelTest, PointCircleColourIsNeverBlackGreyOrAboveFifteen) {
  std::set<int> seen;
  for (int moment = 0; moment < 40; ++moment) {
    DrawPanelAt(8 * 3600.0 + moment * 0.37);
    const int colour = Pixel(310, 40);  // the radius-0 circle: pixel (4, 0) of the panel
    EXPECT_GE(colour, 1) << moment;
    EXPECT_LE(colour, 15) << moment;
    EXPECT_NE(colour, 7) << moment;
    seen.insert(colour);
  }
  EXPECT_GT(seen.size(), 1U);  // the colours follow the clock
}

TEST_F(CommentsPanelTest, FrameTextsAndClipping) {
  DrawPanelAt(12 * 3600.0);
  EXPECT_EQ(Pixel(500, 40), 15);   // top edge
  EXPECT_EQ(Pixel(639, 100), 15);  // right edge
  EXPECT_EQ(Pixel(600, 212), 15);  // bottom edge
  EXPECT_EQ(Pixel(630, 150), 7);   // the panel's grey
  EXPECT_EQ(PrintedAt(4, 59, 21), " VOICES from CYBERia ");
  EXPECT_EQ(PrintedAt(5, 59, 21), " " + std::string(19, '\xDF') + " ");
  EXPECT_EQ(InksOfCell(4, 61), std::set<int>{12});
  EXPECT_EQ(PrintedAt(9, 68, 10), "   Send   ");
  EXPECT_EQ(PrintedAt(10, 68, 10), "    Us    ");
  EXPECT_EQ(PrintedAt(11, 68, 10), "   Your   ");
  EXPECT_EQ(PrintedAt(12, 68, 10), " Comments ");
  // Circles reaching past the panel are clipped: the body around it stays clear.
  EXPECT_EQ(CountPixels(0, 0, 40, 305, 306), 306 * 267);
  EXPECT_EQ(CountPixels(0, 306, 213, 639, 306), 334 * 94);
  // The panel leaves the whole screen as the viewport, without a window.
  EXPECT_EQ(Graphics().left, 0);
  EXPECT_EQ(Graphics().bottom, 349);
  EXPECT_FALSE(Graphics().window.has_value());
}

// A clock that stands still would give the same refused colour after every reseed; the panel
// must still be finished.
TEST_F(CommentsPanelTest, FrozenClockStillFinishesThePanel) {
  for (const double seconds : {0.0, 1.0, 43200.0, 86399.999}) {
    DrawPanelAt(seconds);
    EXPECT_EQ(PrintedAt(12, 68, 10), " Comments ") << seconds;
  }
}

}  // namespace
}  // namespace qv::test
