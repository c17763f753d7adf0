// The crossword's tables against each other and against the issue's fill, clue texts and
// solution picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "charset/cp437.h"
#include "puzzles/crossword/crossword_data.h"
#include "puzzles/crossword/crossword_page.h"
#include "services/issue_text.h"

namespace qv {
namespace {

using Cell = std::pair<int, int>;  // text row, text column

// The blocked cells of the grid, by text row.
const std::map<int, std::vector<int>> kBlocked = {
    {5, {16, 26, 34}},
    {7, {16, 24, 34}},
    {9, {22, 24, 26}},
    {11, {10, 18, 32, 40}},
    {13, {10, 12, 16, 18, 20, 30, 32, 34, 38, 40}},
    {15, {10, 18, 32, 40}},
    {17, {24, 26, 28}},
    {19, {16, 26, 34}},
    {21, {16, 24, 34}},
};

// A row missing from the map has no blocked cells; otherwise its column list is searched.
bool IsBlocked(Cell cell) {
  const auto it = kBlocked.find(cell.first);
  return it != kBlocked.end() &&
         std::find(it->second.begin(), it->second.end(), cell.second) != it->second.end();
}

// 9 odd rows by 16 even columns make 144 grid cells; positions between them are strokes.
bool IsCell(int row, int column) {
  return row % 2 == 1 && row >= 5 && row <= 21 && column % 2 == 0 && column >= 10 && column <= 40;
}

enum class Direction { kAcross, kDown };

// Each letter lies 2 text positions further on. For example, a 3-letter Across clue at 5/10 covers
// 5/10, 5/12 and 5/14.
std::vector<Cell> CellsOf(const CrosswordClue& clue, Direction direction) {
  std::vector<Cell> cells;
  for (int i = 0; i < clue.length; ++i) {
    cells.emplace_back(clue.row + (direction == Direction::kDown ? 2 * i : 0),
                       clue.column + (direction == Direction::kAcross ? 2 * i : 0));
  }
  return cells;
}

// The issue's fill: letters by cell, '.' for a blocked cell.
std::map<Cell, char> ReadFill() {
  // If the file cannot be opened, no line is read, and the row count check at the end fails.
  std::ifstream in(std::string(QV_ISSUE_DIR) + "/crossword_fill.txt");
  std::map<Cell, char> fill;
  std::string line;
  int row = 5;
  while (std::getline(in, line)) {
    // Blank and "#" lines do not advance the row.
    if (line.empty() || line[0] == '#') continue;
    EXPECT_EQ(line.size(), 16U) << line;
    // Character i of a row belongs to text column 10 + 2i, so the 16 characters cover columns
    // 10..40.
    for (std::size_t i = 0; i < line.size(); ++i) fill[{row, 10 + 2 * static_cast<int>(i)}] = line[i];
    row += 2;
  }
  // Nine data rows, counting from 5 in steps of 2, leave row at 23.
  EXPECT_EQ(row, 23) << "the fill has 9 rows";
  return fill;
}

TEST(CrosswordData, CluesCoverExactlyTheOpenCells) {
  std::map<Cell, int> across_uses;
  std::map<Cell, int> down_uses;
  int across_letters = 0;
  int down_letters = 0;
  for (const auto& clue : kAcrossClues) {
    for (const Cell& cell : CellsOf(clue, Direction::kAcross)) {
      // ASSERT ends the whole test at the first clue cell outside the grid.
      ASSERT_TRUE(IsCell(cell.first, cell.second)) << "Across " << clue.number;
      EXPECT_FALSE(IsBlocked(cell)) << "Across " << clue.number;
      ++across_uses[cell];
      ++across_letters;
    }
  }
  for (const auto& clue : kDownClues) {
    for (const Cell& cell : CellsOf(clue, Direction::kDown)) {
      ASSERT_TRUE(IsCell(cell.first, cell.second)) << "Down " << clue.number;
      EXPECT_FALSE(IsBlocked(cell)) << "Down " << clue.number;
      ++down_uses[cell];
      ++down_letters;
    }
  }
  // In total 106 + 104 = 210 letters are placed.
  EXPECT_EQ(across_letters, 106);
  EXPECT_EQ(down_letters, 104);

  std::set<Cell> across_only;
  std::set<Cell> down_only;
  int open = 0;
  for (int row = 5; row <= 21; row += 2) {
    for (int column = 10; column <= 40; column += 2) {
      const Cell cell{row, column};
      if (IsBlocked(cell)) continue;
      ++open;
      // No cell may be used twice in one direction, and every open cell must belong to at least
      // one word.
      EXPECT_LE(across_uses[cell], 1);
      EXPECT_LE(down_uses[cell], 1);
      EXPECT_GE(across_uses[cell] + down_uses[cell], 1) << row << "/" << column;
      if (down_uses[cell] == 0) across_only.insert(cell);
      if (across_uses[cell] == 0) down_only.insert(cell);
    }
  }
  // 144 grid cells minus 36 blocked leave 108 open.
  EXPECT_EQ(open, 108);
  EXPECT_EQ(across_only, (std::set<Cell>{{5, 24}, {7, 26}, {19, 24}, {21, 26}}));
  EXPECT_EQ(down_only, (std::set<Cell>{{13, 14}, {13, 36}}));
}

TEST(CrosswordData, CluesAreNumberedInReadingOrder) {
  std::map<Cell, int> numbers;
  for (const auto& clue : kAcrossClues) numbers[{clue.row, clue.column}] = clue.number;
  for (const auto& clue : kDownClues) {
    // emplace keeps an existing entry, so when Across already holds this start cell, it->second is
    // the Across number and must equal the Down one.
    const auto [it, added] = numbers.emplace(Cell{clue.row, clue.column}, clue.number);
    EXPECT_EQ(it->second, clue.number) << "a shared start cell carries one number";
  }
  int expected = 1;
  // std::map orders pairs by row, then column, so the numbers must run 1..46 without a gap.
  for (const auto& [cell, number] : numbers) EXPECT_EQ(number, expected++);  // map order = reading order
  EXPECT_EQ(expected, 47);
}

TEST(CrosswordData, SolutionLinesFollowTheBoardAndTheFill) {
  const auto fill = ReadFill();
  ASSERT_EQ(SolutionLines().size(), 19U);
  const std::string prompt = "Press Any Key";
  for (int row = 4; row <= 22; ++row) {
    SCOPED_TRACE("text row " + std::to_string(row));
    const std::string line(SolutionLines()[static_cast<std::size_t>(row - 4)]);
    // Board lines are 41 characters for rows 4..22; text column c is board[c - 1] and line[c - 9].
    const std::string board(kBoardLines[static_cast<std::size_t>(row - 4)]);
    ASSERT_EQ(board.size(), 41U);
    ASSERT_GE(line.size(), 34U);
    for (int column = 9; column <= 41; ++column) {
      const char shown = line[static_cast<std::size_t>(column - 9)];
      // Strokes and frame are copied from the board, blocked cells are blank, and open cells hold
      // the fill's letter upper-cased.
      if (!IsCell(row, column)) {
        EXPECT_EQ(shown, board[static_cast<std::size_t>(column - 1)]) << "column " << column;
      } else if (IsBlocked({row, column})) {
        EXPECT_EQ(shown, ' ') << "column " << column;
      } else {
        EXPECT_TRUE(shown >= 'A' && shown <= 'Z') << "column " << column;
        EXPECT_EQ(shown, std::toupper(static_cast<unsigned char>(fill.at({row, column}))))
            << "column " << column;
      }
    }
    // Text column 78 is blank; column 79 carries the prompt downwards on rows 7..19.
    std::string tail = " ";
    if (row >= 7 && row <= 19) {
      tail += prompt[static_cast<std::size_t>(row - 7)];
      if (row == 7) tail += ' ';
    } else if (row != 6) {
      tail += ' ';
    }
    EXPECT_EQ(line.substr(33), tail);
  }
  // The fill marks exactly the blocked cells.
  for (const auto& [cell, letter] : fill) EXPECT_EQ(letter == '.', IsBlocked(cell));
}

TEST(CrosswordData, ClueTextsHaveTheirLayoutLengths) {
  // Index 0 of each text table is unused and stays empty; text i must have the textLength of table
  // entry i - 1.
  ResetCrosswordState();
  LoadClueTexts();
  const CrosswordState& state = Crossword();
  EXPECT_EQ(state.acrossClueTexts[0], "");
  EXPECT_EQ(state.downClueTexts[0], "");
  for (int i = 1; i <= kAcrossClueCount; ++i) {
    EXPECT_EQ(static_cast<int>(state.acrossClueTexts[static_cast<std::size_t>(i)].size()),
              kAcrossClues[static_cast<std::size_t>(i - 1)].textLength)
        << "Across index " << i;
  }
  for (int i = 1; i <= kDownClueCount; ++i) {
    const std::string& text = state.downClueTexts[static_cast<std::size_t>(i)];
    EXPECT_EQ(static_cast<int>(text.size()), kDownClues[static_cast<std::size_t>(i - 1)].textLength)
        << "Down index " << i;
    // The clue field runs from column 49 to 77, 29 places.
    EXPECT_LE(text.size(), 29U) << "fits the clue field";
  }
  // Clearing must empty every entry, index 0 included.
  ClearClueTexts();
  for (const auto& text : state.acrossClueTexts) EXPECT_EQ(text, "");
  for (const auto& text : state.downClueTexts) EXPECT_EQ(text, "");
}

TEST(CrosswordData, AdvertisementLinesAreCentredBlocksOf32) {
  const auto lines = IssueLines(IssueRole::kCrosswordAd);
  ASSERT_EQ(lines.size(), 15U);
  for (const auto& line : lines) {
    ASSERT_EQ(line.size(), 32U) << line;
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const auto last = line.find_last_not_of(' ');
    // The left margin and the right margin may differ by at most one. For example, text in 5..25
    // leaves margins of 5 and 6.
    EXPECT_LE(std::abs(static_cast<int>(first) - static_cast<int>(31 - last)), 1) << line;
  }
  // The blank first and last lines pass the centring check through the npos case.
  EXPECT_EQ(lines.front(), std::string(32, ' '));
  EXPECT_EQ(lines.back(), std::string(32, ' '));
}

TEST(CrosswordData, SelectingAnIndexOutsideItsTableChangesNothing) {
  ResetCrosswordState();
  CrosswordState& state = Crossword();
  state.acrossIndex = 19;  // 36 Across, the word that ends in the last grid column
  SelectClue(ClueDirection::kAcross);
  const CurrentClue across = state.currentClue;
  EXPECT_EQ(across.acrossNumber, 36);
  // The last letter lands on column 40, the grid's rightmost.
  EXPECT_EQ(across.startColumn + 2 * (across.acrossLength - 1), 40);

  // 0, 29 and -1 lie outside Down's 1..28. Selection then changes nothing: the start stays
  // Across's, and downNumber keeps its reset value 0.
  for (const std::int16_t index : {0, 29, -1}) {
    state.downIndex = index;
    SelectClue(ClueDirection::kDown);
    EXPECT_EQ(state.currentClue.startRow, across.startRow) << index;
    EXPECT_EQ(state.currentClue.startColumn, across.startColumn) << index;
    EXPECT_EQ(state.currentClue.downNumber, 0) << index;
  }
  state.downIndex = 22;
  SelectClue(ClueDirection::kDown);
  EXPECT_EQ(state.currentClue.downNumber, 32);
  EXPECT_EQ(state.currentClue.startRow, 15);
  EXPECT_EQ(state.currentClue.startColumn, 34);
  EXPECT_EQ(state.currentClue.downLength, 2);
  // Selecting Down leaves the Across fields of the current clue as they were.
  EXPECT_EQ(state.currentClue.acrossNumber, 36) << "the other direction keeps its number";
}

}  // namespace
}  // namespace qv
