// The built-in pages of section 1: every line at its row and column in its colour, the survey's
// flag, the preview's box, the letter beside its panel, the editorial over its picture.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "machine/display.h"
#include "pages/notice_pages.h"
#include "services/graphics_state.h"
#include "services/issue_text.h"
#include "tests/pages/page_screen.h"
#include "tests/support/issue_pins.h"

namespace qv::test {
namespace {

class NoticePageTest : public PageScreenTest {
 protected:
  // Each line of `role` stands printed at its (row, column).
  static void ExpectLinesAt(IssueRole role, const std::vector<TextPosition>& places) {
    ASSERT_EQ(IssueLines(role).size(), places.size()) << IssueRoleName(role);
    for (std::size_t i = 0; i < places.size(); ++i) {
      const std::string_view line = IssueLine(role, i);
      EXPECT_EQ(PrintedAt(places[i].row, places[i].column, static_cast<int>(line.size())), line)
          << IssueRoleName(role) << " line " << i + 1;
    }
  }
  static std::vector<TextPosition> Rows(int first_row, int count, int column) {
    std::vector<TextPosition> places;
    for (int i = 0; i < count; ++i) places.push_back({first_row + i, column});
    return places;
  }
  static void ExpectPage(int page) {
    EXPECT_EQ(ThePage().currentSection, 1);
    EXPECT_EQ(ThePage().currentPage, page);
    EXPECT_EQ(PrintedAt(23, 76, 2), " " + std::to_string(page));
  }
};

// A picture of 114 white columns as tall as the page body.
std::string WhitePicture() {
  std::string file;
  for (int i = 0; i < 114; ++i) file += "\xFF\xFF\xEC\r\n";  // 98 + 98 + 79 pixels, clipped at 266
  return file;
}

TEST_F(NoticePageTest, EditorialPrintsItsLinesOverThePicture) {
  WriteFile("PORTRAIT.QVP", WhitePicture());
  EditorialPage();
  ExpectPage(1);
  EXPECT_EQ(PrintedAt(4, 2, 11), "EDITORIAL: ");
  EXPECT_EQ(InksOfCell(4, 2), std::set<int>{13});
  ExpectLinesAt(IssueRole::kEditorial, Rows(5, 18, 1));
  EXPECT_EQ(InksOfCell(5, 5), std::set<int>{14});
  // The picture stays beside the short lines and gives way to the text where the lines reach.
  EXPECT_EQ(Pixel(600, 5 * 14 - 7), 15);  // row 5, short line
  EXPECT_EQ(CountPixels(15, 66 * 8, 10 * 14, 76 * 8 - 1, 11 * 14 - 1), 0);  // row 11, the caption
  EXPECT_EQ(PrintedAt(23, 2, 12), " SECTION:  1");  // nothing scrolled
}

TEST_F(NoticePageTest, EditorialWithoutItsPictureStillPrintsTheText) {
  EditorialPage();
  EXPECT_EQ(PrintedAt(6, 67, 12), "PORTRAIT.QVP");
  ExpectLinesAt(IssueRole::kEditorial, Rows(5, 18, 1));
}

TEST_F(NoticePageTest, SurveyLinesStandAtTheirPlaces) {
  SurveyPage();
  ExpectPage(2);
  ExpectLinesAt(IssueRole::kSurvey, {{5, 32}, {6, 23}, {7, 19}, {9, 15}, {11, 24}, {12, 29},
                           {13, 34}, {14, 32}, {15, 40}, {16, 31}, {17, 28}});
  if (test::BuiltWithJanuary9()) {
    EXPECT_EQ(InksOfCell(5, 35), (std::set<int>{14}));  // a letter of its title: yellow
  }
  EXPECT_FALSE(Graphics().window.has_value());
}

TEST_F(NoticePageTest, SurveyFlagBarsReachTheBodyBottomAndTheLeafIsFilled) {
  SurveyPage();
  struct Probe {
    int x, y, colour;
    const char* what;
  };
  const Probe probes[] = {
      {0, 200, 4, "left edge of the box"},
      {90, 306, 4, "left bar, filled to the body's bottom"},
      {177, 306, 4, "left bar's inner line"},
      {179, 306, 15, "white middle at the bottom: the box's bottom edge is clipped away"},
      {320, 306, 15, "middle of the bottom row"},
      {461, 306, 15, "just left of the right bar"},
      {462, 306, 4, "right bar's inner line"},
      {600, 306, 4, "right bar"},
      {639, 100, 4, "right edge of the box"},
      {320, 40, 4, "the box's top edge"},
      // Probes off the rows that hold text, since printed cells cover the drawing.
      {320, 50, 15, "above the leaf"},
      {320, 105, 4, "inside the leaf"},
      {300, 130, 4, "inside the leaf's left half"},
      {340, 130, 4, "inside the leaf's right half"},
      {320, 240, 4, "the stem, below the fill's start"},
      {312, 240, 15, "left of the stem"},
      {328, 240, 15, "right of the stem"},
      {426, 130, 15, "right of the leaf"},
      {214, 130, 15, "left of the leaf"},
  };
  for (const Probe& probe : probes) {
    EXPECT_EQ(Pixel(probe.x, probe.y), probe.colour) << probe.what;
  }
  // The window's bottom edge cuts the box: no red line across the white middle's last row.
  EXPECT_EQ(CountPixels(4, 179, 306, 461, 306), 0);
}

TEST_F(NoticePageTest, PreviewBoxFramesItsSevenLines) {
  PreviewPage();
  ExpectPage(3);
  EXPECT_EQ(PrintedAt(8, 20, 50), "\xDA" + std::string(48, '\xC4') + "\xBF");
  ASSERT_EQ(IssueLines(IssueRole::kPreviewBox).size(), 7U);
  for (int row = 9; row <= 15; ++row) {
    EXPECT_EQ(PrintedAt(row, 20, 50), "\xB3" + std::string(IssueLine(IssueRole::kPreviewBox, row - 9)) + "\xB3") << row;
  }
  EXPECT_EQ(PrintedAt(16, 20, 50), "\xC0" + std::string(48, '\xC4') + "\xD9");
  ExpectLinesAt(IssueRole::kPreviewAnnouncement, {{17, 20}});
  EXPECT_EQ(InksOfCell(8, 20), std::set<int>{14});
  EXPECT_EQ(PrintedAt(8, 19, 1), ".");
  EXPECT_EQ(PrintedAt(8, 70, 1), ".");
}

TEST_F(NoticePageTest, LetterStandsBesideThePanelAndEndsWithTheSubmissionLine) {
  LetterPage();
  ExpectPage(5);
  ExpectLinesAt(IssueRole::kLetter, Rows(4, 16, 1));
  EXPECT_EQ(PrintedRow(20), "");
  ExpectLinesAt(IssueRole::kLetterSubmission, {{21, 1}});
  EXPECT_EQ(InksOfCell(4, 1), std::set<int>{14});
  EXPECT_EQ(InksOfCell(21, 1), std::set<int>{4});
  EXPECT_EQ(InksOfCell(4, 61), std::set<int>{12});  // the panel's heading
  EXPECT_EQ(Graphics().default_foreground, 14);
  // The panel leaves the viewport on the whole screen.
  EXPECT_EQ(Graphics().left, 0);
  EXPECT_EQ(Graphics().top, 0);
  EXPECT_EQ(Graphics().right, 639);
  EXPECT_EQ(Graphics().bottom, 349);
}

TEST_F(NoticePageTest, PagesLookTheSameOnEveryVisit) {
  using PageRoutine = void (*)();
  for (PageRoutine page : {&EditorialPage, &SurveyPage, &PreviewPage}) {
    page();
    const std::vector<std::uint8_t> first = TheDisplay().pixels;
    SurveyPage();  // something else in between
    page();
    EXPECT_EQ(TheDisplay().pixels, first);
  }
}

}  // namespace
}  // namespace qv::test
