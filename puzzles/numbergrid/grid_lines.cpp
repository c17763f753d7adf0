/*
 * Builds the number grid's display lines from the issue grid's digits and hidden flags. The
 * constructor fills one puzzle line and one solution line per row, plus a column-totals line, all
 * in fixed char arrays. Puzzle and Solution interleave views of those arrays with the border
 * lines, so the views live only as long as the object. HiddenCellPlaces walks the grid in the same
 * reading order.
 */
#include "puzzles/numbergrid/grid_lines.h"

namespace qv {
namespace {

using grid_lines::kSize;

// "║ 5 ║ ░ ║ 8 ║ ░ ║ 7 ║ = 31": the row's digits, hidden ones shaded when `shade_hidden`.
grid_lines::DigitLine MakeDigitLine(int row, bool shade_hidden) {
  grid_lines::DigitLine line{};
  constexpr char kBar = static_cast<char>(0xBA);    // ║
  constexpr char kShade = static_cast<char>(0xB0);  // ░
  // `at` fills all 26 slots: five four-character cells (20), a bar, " = " and two total digits. A
  // total of 31 writes '3','1'; a total of 7 writes '07'.
  std::size_t at = 0;
  int total = 0;
  for (int column = 0; column < kSize; ++column) {
    const int digit = IssueGridDigit(row, column);
    total += digit;
    line[at++] = kBar;
    line[at++] = ' ';
    line[at++] = shade_hidden && IssueGridHidden(row, column) ? kShade : static_cast<char>('0' + digit);
    line[at++] = ' ';
  }
  line[at++] = kBar;
  line[at++] = ' ';
  line[at++] = '=';
  line[at++] = ' ';
  line[at++] = static_cast<char>('0' + total / 10);
  line[at++] = static_cast<char>('0' + total % 10);
  return line;
}

std::string_view View(const grid_lines::DigitLine& line) { return {line.data(), line.size()}; }

}  // namespace

NumberGridLines::NumberGridLines() {
  for (int row = 0; row < kSize; ++row) {
    puzzle_[static_cast<std::size_t>(row)] = MakeDigitLine(row, true);
    solution_[static_cast<std::size_t>(row)] = MakeDigitLine(row, false);
  }
  std::size_t at = 0;
  for (int column = 0; column < kSize; ++column) {
    int total = 0;
    for (int row = 0; row < kSize; ++row) total += IssueGridDigit(row, column);
    totals_[at++] = ' ';
    // Only the first total lacks the extra space, so the line is 3 + 4×4 = 19 characters.
    if (column > 0) totals_[at++] = ' ';
    totals_[at++] = static_cast<char>('0' + total / 10);
    totals_[at++] = static_cast<char>('0' + total % 10);
  }
}

std::array<std::string_view, 11> NumberGridLines::Lines(const DigitLines& digits) {
  return {kGridTopLine,    View(digits[0]), kGridMiddleLine, View(digits[1]), kGridMiddleLine, View(digits[2]),
          kGridMiddleLine, View(digits[3]), kGridMiddleLine, View(digits[4]), kGridBottomLine};
}

std::array<GridScreenPlace, kHiddenCellCount> HiddenCellPlaces() {
  std::array<GridScreenPlace, kHiddenCellCount> places{};
  std::size_t n = 0;
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column) {
      // Cells beyond the array's size are dropped, and unused slots stay {0, 0}. For example, grid
      // row 0, column 1 lands at screen row 7, column 11.
      if (IssueGridHidden(row, column) && n < places.size()) places[n++] = {5 + 2 * (row + 1), 3 + 4 * (column + 1)};
    }
  }
  return places;
}

}  // namespace qv
