// The page frame's bands, labels and title line, and the numbers every page shows.
#include <gtest/gtest.h>

#include "machine/display.h"
#include "services/issue_text.h"
#include "tests/support/screen.h"
#include "tests/support/session.h"

namespace qv::test {
namespace {

// Both corners are inclusive and the scan stops at the first mismatch; a rectangle with x1 > x2 or
// y1 > y2 checks nothing and yields true.
bool AllPixels(int x1, int y1, int x2, int y2, int attribute) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (TheDisplay().Pixel(x, y) != attribute) return false;
    }
  }
  return true;
}

// Checks the frame ShowFramedReadingScreen leaves: the body blank in attribute 0, the header band
// in 15 from x 121 and the status band in 13.
TEST(ReaderFrame, BandsBodyAndPalette) {
  Session session("");
  ASSERT_EQ(session.Run(ShowFramedReadingScreen), RunEnd::kReturned);
  EXPECT_EQ(TheDisplay().ega_palette[0], 9);
  EXPECT_TRUE(AllPixels(0, 40, 639, 306, 0)) << "page body";
  // Header band around the title line's row (y 14..27).
  EXPECT_TRUE(AllPixels(121, 0, 639, 13, 15));
  EXPECT_TRUE(AllPixels(121, 28, 639, 39, 15));
  // Column 18 starts at x 136 (17 * 8), so x 121..135 is the band just left of the title.
  EXPECT_TRUE(AllPixels(121, 14, 135, 27, 15)) << "left of column 18";
  // Status band around the label and hint rows (y 308..335).
  EXPECT_TRUE(AllPixels(0, 307, 639, 307, 13));
  EXPECT_TRUE(AllPixels(0, 336, 639, 349, 13));
  EXPECT_EQ(CellAttributes(23, 1), std::set<int>{13});
  EXPECT_EQ(CellAttributes(23, 12), std::set<int>{13}) << "no section number yet";
  EXPECT_EQ(CellAttributes(23, 76), std::set<int>{13}) << "no page number yet";
  EXPECT_EQ(CellAttributes(24, 1), std::set<int>{13});
}

// Each label starts with a blank cell, painted wholly in attribute 0, and its next cell is a glyph
// in 14 on that background.
TEST(ReaderFrame, LabelsAndHintsInYellowOnBlue) {
  Session session("");
  ASSERT_EQ(session.Run(ShowFramedReadingScreen), RunEnd::kReturned);
  struct Label {
    int row, column;
    std::string_view text;
  };
  for (const Label& label : {Label{23, 2, " SECTION: "}, Label{23, 69, " PAGE: "},
                             Label{24, 2, " \xAF/\xAE or \xAF?\xAE To Change Section"},
                             Label{24, 35, " \xAF" "Esc\xAE To Quit "},
                             Label{24, 53, " \xAF-\xAE PrevPage "},
                             Label{24, 67, " \xAF+\xAE NextPage "}}) {
    EXPECT_EQ(PrintedAt(label.row, label.column, label.text.size()), label.text);
    EXPECT_EQ(CellAttributes(label.row, label.column), std::set<int>{0}) << "blank cell";
    EXPECT_EQ(CellAttributes(label.row, label.column + 1), GlyphIn(14));
  }
  // Column 34 lies past the end of the first hint and before the Esc hint at 35, so it keeps the
  // band colour.
  EXPECT_EQ(CellAttributes(24, 34), std::set<int>{13}) << "gap between hints";
}

// The title is the issue's first two title lines joined and printed from column 18 as 62
// characters; with fewer than two lines there is nothing to compare.
TEST(ReaderFrame, TitleLineFromColumn18) {
  const auto title = IssueLines(IssueRole::kFrameTitle);
  if (title.size() < 2) GTEST_SKIP() << "the issue has no title line";
  Session session("");
  ASSERT_EQ(session.Run(ShowFramedReadingScreen), RunEnd::kReturned);
  EXPECT_EQ(PrintedAt(2, 18, 62), std::string(title[0]) + std::string(title[1]));
  // Column 17 is still header band, so only colour 15 shows there.
  EXPECT_EQ(CellAttributes(2, 17), std::set<int>{15});
  EXPECT_EQ(CellAttributes(2, 18), std::set<int>{0}) << "the line opens with a blank";
}

struct NumbersCase {
  int section, page;
  std::string_view shown_section, shown_page;
};

// Each case fills the body with attribute 4 first, so the check that it is 0 afterwards proves
// ShowPageNumbers clears it. The numbers are right-aligned in two-character fields: 5 shows as "
// 5", 19 as "19".
TEST(ReaderFrame, PageNumbersInTheirFieldsAndTheBodyCleared) {
  for (const NumbersCase& c : {NumbersCase{0, 0, " 0", " 0"}, NumbersCase{1, 5, " 1", " 5"},
                               NumbersCase{3, 19, " 3", "19"}}) {
    Session session("");
    ASSERT_EQ(session.Run(ShowFramedReadingScreen), RunEnd::kReturned);
    SetViewport(0, 40, 639, 306, 4);  // something drawn in the body
    ThePage().currentSection = static_cast<std::int16_t>(c.section);
    ThePage().currentPage = static_cast<std::int16_t>(c.page);
    ShowPageNumbers();
    EXPECT_EQ(PrintedAt(23, 12, 2), c.shown_section);
    EXPECT_EQ(PrintedAt(23, 76, 2), c.shown_page);
    // Column 13 holds the ones digit, drawn in 14 on attribute 0.
    EXPECT_EQ(CellAttributes(23, 13), GlyphIn(14));
    EXPECT_TRUE(AllPixels(0, 40, 639, 306, 0)) << c.page;
    EXPECT_TRUE(AllPixels(0, 336, 639, 349, 13)) << "the frame stays";
  }
}

// After the scroll the title has moved up to row 1, yet ShowPageNumbers still prints at row 23,
// and the body is cleared again.
TEST(ReaderFrame, NumbersStayInPlaceAfterTheScreenScrolled) {
  const auto title = IssueLines(IssueRole::kFrameTitle);
  if (title.empty()) GTEST_SKIP() << "the issue has no title line";
  Session session("");
  ASSERT_EQ(session.Run(ShowFramedReadingScreen), RunEnd::kReturned);
  // A line end on row 24 scrolls rows 1..24, frame included, up by one row.
  SetTextCursor(24, 1);
  PrintText("", LineEnd::kYes);
  ThePage().currentSection = 3;
  ThePage().currentPage = 9;
  ShowPageNumbers();
  EXPECT_EQ(PrintedAt(23, 12, 2), " 3");
  EXPECT_EQ(PrintedAt(23, 76, 2), " 9");
  EXPECT_EQ(PrintedAt(1, 18, title[0].size()), title[0]) << "the shifted title stays";
  EXPECT_TRUE(AllPixels(0, 40, 639, 306, 0));
}

}  // namespace
}  // namespace qv::test
