// Page 4: the offer, the farewell, and the doodle's curve, colours and captions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "art/doodle.h"
#include "art/graphics.h"
#include "machine/backend.h"
#include "pages/notice_pages.h"
#include "services/issue_text.h"
#include "tests/pages/page_screen.h"

namespace qv::test {
namespace {

class DoodleTest : public PageScreenTest {
 protected:
  void PressKeys(std::string_view script) { StartReadingScreen(script); }
};

TEST_F(DoodleTest, OtherKeysShowTheFarewell) {
  for (const char* key : {"x", "{Esc}", "+"}) {
    PressKeys(key);
    DoodleOfferPage();
    EXPECT_EQ(ThePage().currentSection, 1);
    EXPECT_EQ(ThePage().currentPage, 4);
    EXPECT_EQ(PrintedAt(10, 20, 21), "See Ya L8R  --  \xAF + \xAE") << key;
    EXPECT_EQ(PrintedRow(14), "") << key;  // the offer is gone
    EXPECT_EQ(Pixel(320, 173), 0) << key;   // nothing drawn
  }
}

TEST_F(DoodleTest, OfferStandsUntilTheKey) {
  PressKeys("");
  EXPECT_THROW(DoodleOfferPage(), ReaderStop);  // the script ends while the page waits
  EXPECT_EQ(PrintedAt(10, 20, 38), "If You Want To Watch The Editor Doodle");
  EXPECT_EQ(PrintedAt(11, 35, 8), "Press  D");
  EXPECT_EQ(PrintedAt(12, 24, 30), "It Takes A Little Of Your Time");
  EXPECT_EQ(PrintedAt(14, 25, 28), "To Skip, Press Any Other Key");
  EXPECT_EQ(InksOfCell(10, 20), std::set<int>{14});
}

TEST_F(DoodleTest, LowerCaseDRunsTheDoodle) {
  PressKeys("d");
  DoodleOfferPage();
  EXPECT_NE(Pixel(309, 173), 0);
  EXPECT_EQ(PrintedAt(5, 79, 1), "T");
}

TEST_F(DoodleTest, FirstSegmentJoinsTheBodyCentreToTheCurvesStart) {
  ShowPageNumbers();
  DrawDoodle();
  for (int x = 309; x <= 320; ++x) EXPECT_NE(Pixel(x, 173), 0) << x;
  // The curve stays well inside the body: columns 118 to 507, rows 78 to 268.
  int drawn_outside = 0;
  for (int y = 40; y <= 306; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool inside = x >= 118 && x <= 507 && y >= 78 && y <= 268;
      const bool caption = y < 70 || x >= 78 * 8;  // rows 4, 5 and the column-79 caption
      if (!inside && !caption && Pixel(x, y) != 0) ++drawn_outside;
    }
  }
  EXPECT_EQ(drawn_outside, 0);
  EXPECT_FALSE(Graphics().window.has_value());
}

// The doodle draws exactly one accepted colour per segment: replaying the same random sequence
// with 629 accepted draws leaves the source at the same place the doodle left it.
TEST_F(DoodleTest, DrawsSixHundredTwentyNineSegmentsInColoursOneToFifteen) {
  ShowPageNumbers();
  ReseedFromClock();
  DrawDoodle();
  const double after_doodle = RandomUnit();

  ReseedFromClock();
  int last_colour = 0;
  for (int segment = 0; segment < 629; ++segment) {
    for (;;) {
      const auto colour = static_cast<int>(std::nearbyint(static_cast<float>(RandomUnit()) * 20.0F));
      if (colour >= 1 && colour <= 15) {
        last_colour = colour;
        break;
      }
    }
  }
  EXPECT_EQ(RandomUnit(), after_doodle);
  EXPECT_EQ(Graphics().current_colour, last_colour);  // the last segment's colour
  EXPECT_EQ(Pixel(309, 173), last_colour);             // the 629th segment ends at (309, 173)
}

TEST_F(DoodleTest, CaptionsAndNotice) {
  ShowPageNumbers();
  DrawDoodle();
  const std::string caption = "THAT'S HARD WORK!";
  for (int row = 5; row <= 21; ++row) {
    const char expected = caption[static_cast<std::size_t>(row - 5)];
    EXPECT_EQ(PrintedAt(row, 79, 1), expected == ' ' ? "." : std::string(1, expected)) << row;
  }
  const std::string notice(IssueLine(IssueRole::kDoodleNotice, 0));
  ASSERT_EQ(notice.size(), 66U);
  EXPECT_EQ(PrintedAt(4, 6, 69), notice + "   ");  // the caption's rest is blanked
  EXPECT_EQ(PrintedAt(4, 75, 2), " .");  // the caption's own last blank, and nothing after it
}

}  // namespace
}  // namespace qv::test
