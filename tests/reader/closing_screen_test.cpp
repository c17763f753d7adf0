// The text-mode closing screen, cell by cell.
#include <gtest/gtest.h>

#include "machine/display.h"
#include "services/issue_text.h"
#include "tests/support/screen.h"
#include "tests/support/session.h"

namespace qv::test {
namespace {

// The high nibble of each attribute is the background colour and the low nibble the foreground.
constexpr std::uint8_t kShadeAttribute = 0x42;    // green on red
constexpr std::uint8_t kBoxAttribute = 0x47;      // light grey on red
constexpr std::uint8_t kContactAttribute = 0x1C;  // light red on blue (background 9 shows as 1)
constexpr std::uint8_t kLinesAttribute = 0x1F;    // white on blue

// Runs the framed reading screen and then the closing screen in one session with an empty key
// script.
class ReaderClosing : public ::testing::Test {
 protected:
  void SetUp() override {
    const RunEnd end = session_.Run([&] {
      ShowFramedReadingScreen();
      exit_code_ = ShowClosingScreen();
    });
    // The backend may end the program once it has shown the final screen.
    ASSERT_NE(end, RunEnd::kScriptUsedUp);
    // If the backend ends the program itself, the exit code comes from the session instead of the
    // return value.
    if (end == RunEnd::kExited) exit_code_ = session_.exit_code();
  }
  Session session_{""};
  int exit_code_ = -1;
};

// Bounds are inclusive and take in the blank box-coloured columns 20 and 61 on either side of the
// frame.
bool InBox(int row, int column) { return row >= 5 && row <= 14 && column >= 20 && column <= 61; }

// The closing lines stand at row 16 column 10, row 17 column 23, row 18 column 16.
bool InClosingLine(int row, int column) {
  const auto lines = IssueLines(IssueRole::kClosingLines);
  constexpr int kColumns[] = {10, 23, 16};
  const int i = row - 16;
  if (i < 0 || i > 2 || static_cast<std::size_t>(i) >= lines.size()) return false;
  return column >= kColumns[i] && column < kColumns[i] + static_cast<int>(lines[i].size());
}

TEST_F(ReaderClosing, ShadingAroundTheBoxAndABlankLastRow) {
  EXPECT_EQ(exit_code_, 0);
  EXPECT_EQ(TheDisplay().screen, Screen::kText);
  // Every cell of rows 1 to 24 outside the box and the closing lines must be shading.
  for (int row = 1; row <= 24; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (InBox(row, column) || InClosingLine(row, column)) continue;
      // ASSERT stops at the first wrong cell, so one mistake does not report hundreds of cells.
      ASSERT_EQ(CellAt(row, column), (TextCell{0xB2, kShadeAttribute})) << row << "," << column;
    }
  }
  for (int column = 1; column <= 80; ++column) EXPECT_EQ(CellAt(25, column).character, ' ');
  // After the screen is drawn the cursor rests at row 24, column 1.
  EXPECT_EQ(GetTextCursor(), (TextPosition{24, 1}));
}

// The frame's corners sit at columns 21 and 60. A blank box-coloured column lies outside each
// side, and column 22 inside is blank.
TEST_F(ReaderClosing, DoubleLinedBox) {
  EXPECT_EQ(CellAt(5, 19), (TextCell{0xB2, kShadeAttribute}));
  EXPECT_EQ(CellAt(5, 20), (TextCell{' ', kBoxAttribute}));
  EXPECT_EQ(CellAt(5, 21), (TextCell{0xC9, kBoxAttribute}));
  EXPECT_EQ(CellAt(5, 59), (TextCell{0xCD, kBoxAttribute}));
  EXPECT_EQ(CellAt(5, 60), (TextCell{0xBB, kBoxAttribute}));
  EXPECT_EQ(CellAt(5, 61), (TextCell{' ', kBoxAttribute}));
  EXPECT_EQ(CellAt(5, 62), (TextCell{0xB2, kShadeAttribute}));
  for (int row = 6; row <= 13; ++row) {
    EXPECT_EQ(CellAt(row, 21), (TextCell{0xBA, kBoxAttribute})) << row;
    EXPECT_EQ(CellAt(row, 22), (TextCell{' ', kBoxAttribute})) << row;
    EXPECT_EQ(CellAt(row, 60), (TextCell{0xBA, kBoxAttribute})) << row;
  }
  EXPECT_EQ(CellAt(14, 21), (TextCell{0xC8, kBoxAttribute}));
  EXPECT_EQ(CellAt(14, 40), (TextCell{0xCD, kBoxAttribute}));
  EXPECT_EQ(CellAt(14, 60), (TextCell{0xBC, kBoxAttribute}));
}

std::string CellText(int row, int column, std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i) {
    text.push_back(static_cast<char>(CellAt(row, column + static_cast<int>(i)).character));
  }
  return text;
}

TEST_F(ReaderClosing, ContactBlockAndClosingLines) {
  const auto contact = IssueLines(IssueRole::kClosingContact);
  const auto lines = IssueLines(IssueRole::kClosingLines);
  // An issue without these texts draws none, so the test is skipped.
  if (contact.empty() && lines.empty()) GTEST_SKIP() << "the issue has no contact block";
  ASSERT_EQ(contact.size(), 6U);
  for (int i = 0; i < 6; ++i) {
    // Six contact lines start at column 24 of rows 7 to 12, each in its own colours, with a blank
    // box cell before it.
    EXPECT_EQ(CellText(7 + i, 24, contact[i].size()), contact[i]) << i;
    EXPECT_EQ(CellAt(7 + i, 24).attribute, kContactAttribute);
    EXPECT_EQ(CellAt(7 + i, 23), (TextCell{' ', kBoxAttribute}));
  }
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(CellText(16, 10, lines[0].size()), lines[0]);
  EXPECT_EQ(CellText(17, 23, lines[1].size()), lines[1]);
  EXPECT_EQ(CellText(18, 16, lines[2].size()), lines[2]);
  EXPECT_EQ(CellAt(16, 10).attribute, kLinesAttribute);
  EXPECT_EQ(CellAt(16, 9), (TextCell{0xB2, kShadeAttribute}));
  EXPECT_EQ(CellAt(18, 16).attribute, kLinesAttribute);
}

}  // namespace
}  // namespace qv::test
