// Article pages: the file's lines from row 4, the panel beside them, the closing word, and what
// the page shows for files of every shape, missing ones included.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "services/graphics_state.h"
#include "pages/article_page.h"
#include "services/issue_text.h"
#include "tests/pages/page_screen.h"
#include "tests/read_faults.h"

namespace qv::test {
namespace {

// The character the ad panel is shaded with. Its frame is checked as runs of it.
constexpr char kShade = '\xB0';

// A file line of 39 characters that names its number: "line 7 ....".
std::string NumberedLine(int number) {
  std::string line = "line " + std::to_string(number) + " ";
  line.resize(39, static_cast<char>('a' + number % 26));
  return line;
}

// Each line ends in CR LF, the line end the page reads.
std::string CrLfFile(int line_count) {
  std::string file;
  for (int i = 1; i <= line_count; ++i) file += NumberedLine(i) + "\r\n";
  return file;
}

class ArticlePageTest : public PageScreenTest {
 protected:
  // The article text of a row: columns 1 to 39, unprinted cells at the end dropped.
  static std::string LeftText(int row) { return PrintedUpTo(row, 1, 39); }
  // Runs the page for the table row of the given page number.
  static void ShowPage(int page) { ArticlePage(ArticlePageRowFor(page)); }
};

TEST_F(ArticlePageTest, TableRowsNameTheirFilesAndClosingWords) {
  // Page p reads file "S" followed by p - 7, so page 8 reads S1 and page 19 reads S12. Only the
  // last page closes with "<<END>>".
  for (int page = 8; page <= 19; ++page) {
    const ArticlePageRow& row = ArticlePageRowFor(page);
    EXPECT_EQ(row.page, page);
    EXPECT_EQ(std::string(row.file_name), "S" + std::to_string(page - 7));
    EXPECT_EQ(std::string(row.closing_word), page == 19 ? "<<END>>" : "more...");
  }
}

TEST_F(ArticlePageTest, PrintsTheFileFromRowFourAndTheClosingWordInRed) {
  WriteFile("S2", "First line\r\nSecond line\r\n");
  ShowPage(9);
  EXPECT_EQ(ThePage().currentSection, 3);
  EXPECT_EQ(ThePage().currentPage, 9);
  // Section 3 and page 9 appear on status row 23. The text is drawn in ink 14 and the closing word
  // in ink 4, at row 21, column 30, and the cursor is left at row 22, column 1.
  EXPECT_EQ(PrintedAt(23, 12, 2), " 3");
  EXPECT_EQ(PrintedAt(23, 76, 2), " 9");
  EXPECT_EQ(LeftText(4), "First line");
  EXPECT_EQ(LeftText(5), "Second line");
  EXPECT_EQ(LeftText(6), "");  // the line end at the file's end gives no extra row
  EXPECT_EQ(InksOfCell(4, 1), std::set<int>{14});
  EXPECT_EQ(PrintedAt(21, 30, 7), "more...");
  EXPECT_EQ(InksOfCell(21, 30), std::set<int>{4});
  EXPECT_EQ(GetTextCursor(), (TextPosition{22, 1}));
}

TEST_F(ArticlePageTest, LastPageClosesWithEnd) {
  WriteFile("S12", "The end.\r\n");
  ShowPage(19);
  EXPECT_EQ(PrintedAt(21, 30, 7), "<<END>>");
  EXPECT_EQ(PrintedAt(23, 76, 2), "19");
}

struct FileShape {
  const char* name;
  std::string bytes;
  std::vector<std::string> rows;  // expected text of rows 4, 5, ... (columns 1..39)
};

void PrintTo(const FileShape& c, std::ostream* out) { *out << c.name; }


class ArticleFileShapes : public ArticlePageTest, public ::testing::WithParamInterface<FileShape> {};

// The trailing "" in each rows list checks that no extra row follows the file's last line.
TEST_P(ArticleFileShapes, ShowTheirLines) {
  WriteFile("S1", GetParam().bytes);
  ShowPage(8);
  for (std::size_t i = 0; i < GetParam().rows.size(); ++i) {
    EXPECT_EQ(LeftText(4 + static_cast<int>(i)), GetParam().rows[i]) << "row " << 4 + i;
  }
  EXPECT_EQ(PrintedAt(21, 30, 7), "more...");
}

// Ctrl-Z ends the text where it stands, NUL bytes vanish and a lone line feed breaks the row. The
// 100-character line fills all 80 columns of row 4 and puts 20 on row 5, and LeftText shows only
// the first 39 columns of each.
INSTANTIATE_TEST_SUITE_P(
    Files, ArticleFileShapes,
    ::testing::Values(
        FileShape{"Empty", "", {"", ""}},
        FileShape{"CtrlZFirst", "\x1A" "hidden\r\n", {"", ""}},
        FileShape{"CtrlZInTheMiddle", "shown\r\nhalf\x1Ahidden\r\nhidden\r\n", {"shown", "half", ""}},
        FileShape{"LastLineWithoutLineEnd", "one\r\ntwo", {"one", "two", ""}},
        FileShape{"EmptyLinesGiveEmptyRows", "one\r\n\r\nthree\r\n", {"one", "", "three", ""}},
        FileShape{"NulBytesDropped", std::string("a\0b\r\n", 5), {"ab", ""}},
        // Line feeds alone do not end the line; printed, each one is a line end.
        FileShape{"LoneLineFeeds", "ab\ncd\nef", {"ab", "cd", "ef", ""}},
        // A line of 100 characters runs on into the next row; the next line follows it.
        FileShape{"LongerThanTheScreen", std::string(100, 'w') + "\r\nnext\r\n",
                  {std::string(39, 'w'), std::string(20, 'w'), "next"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Row 21 keeps the dots up to column 29, followed by the closing word in columns 30 to 36.
TEST_F(ArticlePageTest, SeventeenLinesFillRowsFourToTwenty) {
  WriteFile("S1", CrLfFile(17));
  ShowPage(8);
  for (int k = 1; k <= 17; ++k) EXPECT_EQ(LeftText(3 + k), NumberedLine(k)) << "line " << k;
  EXPECT_EQ(LeftText(21), std::string(29, '.') + "more...");
}

TEST_F(ArticlePageTest, EighteenthLineLiesUnderTheClosingWord) {
  WriteFile("S1", CrLfFile(18));
  ShowPage(8);
  const std::string line = NumberedLine(18);
  EXPECT_EQ(PrintedAt(21, 1, 39), line.substr(0, 29) + "more..." + line.substr(36));
}

TEST_F(ArticlePageTest, TwentiethLineCoversTheSectionNumber) {
  WriteFile("S1", CrLfFile(20));
  ShowPage(8);
  EXPECT_EQ(LeftText(22), NumberedLine(19));
  EXPECT_EQ(LeftText(23), NumberedLine(20));
  EXPECT_EQ(PrintedAt(4, 1, 39), NumberedLine(1));  // nothing scrolled
}

TEST_F(ArticlePageTest, TwentyFirstLineScrollsTheScreenUpOneRow) {
  WriteFile("S1", CrLfFile(21));
  ShowPage(8);
  // Everything, the panel included, moved up one row; the closing word is placed afterwards.
  for (int k = 1; k <= 21; ++k) {
    if (2 + k == 21) continue;
    EXPECT_EQ(LeftText(2 + k), NumberedLine(k)) << "line " << k;
  }
  EXPECT_EQ(PrintedAt(3, 40, 40), std::string(40, kShade));
  EXPECT_EQ(PrintedAt(19, 76, 4), std::string(4, kShade));
  EXPECT_EQ(PrintedAt(19, 40, 40), std::string(40, kShade));  // the panel's bottom row
  EXPECT_EQ(PrintedAt(21, 30, 7), "more...");
  EXPECT_EQ(PrintedRow(24), "");
}

TEST_F(ArticlePageTest, WideLineCoversThePanelWithWholeCells) {
  // Characters 40 to 44 of the line land in columns 41 to 45. The line covers columns 40 to 60
  // with whole cells, and the shade resumes at column 61.
  std::string line(60, ' ');
  line.replace(40, 5, "WIDE!");
  WriteFile("S1", line + "\r\n");
  ShowPage(8);
  EXPECT_EQ(PrintedAt(4, 40, 21), std::string(1, ' ') + "WIDE!" + std::string(15, ' '));
  EXPECT_EQ(InksOfCell(4, 42), std::set<int>{14});
  EXPECT_EQ(InksOfCell(4, 50), std::set<int>{});      // a blank: background only
  EXPECT_EQ(PrintedAt(4, 61, 19), std::string(19, kShade));
}

// S3 was never written. The notice takes the text's place in ink 14, and the panel and the closing
// word are drawn as usual.
TEST_F(ArticlePageTest, MissingFileLeavesANoticeWhereTheTextWouldBe) {
  ShowPage(10);
  EXPECT_EQ(LeftText(4), "The file S3 could not be read.");
  EXPECT_EQ(InksOfCell(4, 1), std::set<int>{14});
  EXPECT_EQ(PrintedAt(21, 30, 7), "more...");
  EXPECT_EQ(PrintedAt(4, 40, 40), std::string(40, kShade));
  EXPECT_EQ(PrintedAt(23, 76, 2), "10");
}

TEST_F(ArticlePageTest, DirectoryInPlaceOfTheFileCountsAsUnreadable) {
  std::filesystem::create_directory("S1");
  ShowPage(8);
  EXPECT_EQ(LeftText(4), "The file S1 could not be read.");
  EXPECT_EQ(PrintedAt(21, 30, 7), "more...");
}

TEST_F(ArticlePageTest, AReadErrorEndsTheTextWithTheNotice) {
  WriteFile("S1", CrLfFile(5));
  // Each line is 39 characters plus CR LF, so 41 bytes. The cases fail at 0, 82 and 92 bytes, and
  // the line being read when a read fails is dropped entirely.
  const std::size_t line_bytes = NumberedLine(1).size() + 2;
  const std::string notice = "The file S1 could not be read.";
  struct Case {
    const char* name;
    std::size_t fail_after;
    std::vector<std::string> rows;  // rows 4, 5, ...
  };
  const Case cases[] = {
      {"at once: the notice stands in the text's place", 0, {notice, ""}},
      {"after two lines", 2 * line_bytes, {NumberedLine(1), NumberedLine(2), notice, ""}},
      {"inside the third line, which is not shown cut", 2 * line_bytes + 10,
       {NumberedLine(1), NumberedLine(2), notice, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restarting the screen for each case keeps earlier output from passing as this case's rows.
    StartReadingScreen();
    const InjectedReads reads(c.fail_after);
    ShowPage(8);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(LeftText(4 + static_cast<int>(i)), c.rows[i]) << "row " << 4 + i;
    }
    EXPECT_EQ(PrintedAt(21, 30, 7), "more...");
    EXPECT_EQ(GetTextCursor(), (TextPosition{22, 1}));
  }
}

TEST_F(ArticlePageTest, AdPanelShadesAFrameAroundItsTextInTheCurrentColour) {
  // Only the body rows are the viewport. The panel shades in the current colour, 10, leaves the
  // default foreground at 14 and puts the cursor at row 20, column 1.
  SetViewport(0, 40, 639, 306);
  ClearViewport();
  SetTextColour(10);
  DrawAdPanel();
  EXPECT_EQ(InksOfCell(4, 40), std::set<int>{10});
  EXPECT_EQ(Graphics().default_foreground, 14);
  EXPECT_EQ(GetTextCursor(), (TextPosition{20, 1}));
  // The frame is columns 40 to 43 and 76 to 79 on rows 4 to 20, closed by rows 4 and 20 across
  // columns 44 to 75.
  for (int row = 4; row <= 20; ++row) {
    EXPECT_EQ(PrintedAt(row, 40, 4), std::string(4, kShade)) << "row " << row;
    EXPECT_EQ(PrintedAt(row, 76, 4), std::string(4, kShade)) << "row " << row;
  }
  EXPECT_EQ(PrintedAt(4, 44, 32), std::string(32, kShade));
  EXPECT_EQ(PrintedAt(20, 44, 32), std::string(32, kShade));
  if (IssueLines(IssueRole::kArticleAdPanel).empty()) GTEST_SKIP() << "the panel's text is not written yet";
  ASSERT_EQ(IssueLines(IssueRole::kArticleAdPanel).size(), 15U);
  // The fifteen issue lines fill rows 5 to 19 inside the frame, 32 columns each.
  for (int row = 5; row <= 19; ++row) {
    EXPECT_EQ(PrintedAt(row, 44, 32), IssueLine(IssueRole::kArticleAdPanel, static_cast<std::size_t>(row - 5)))
        << "row " << row;
  }
}

}  // namespace
}  // namespace qv::test
