// The puzzle and its solution as display lines of box characters, made from the issue's grid
// (numbergrid.txt): "░" marks a hidden cell, each digit line ends with its row's total and the
// column totals stand underneath. Border lines are 21 characters, digit lines 26.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "charset/cp437.h"
#include "puzzles/numbergrid/grid_state.h"
#include "services/issue_text.h"

namespace qv {

inline constexpr std::string_view kGridTopLine =
    "╔═══╦═══╦═══╦═══╦═══╗"_cp437;
inline constexpr std::string_view kGridMiddleLine =
    "╠═══╬═══╬═══╬═══╬═══╣"_cp437;
inline constexpr std::string_view kGridBottomLine =
    "╚═══╩═══╩═══╩═══╩═══╝"_cp437;

namespace grid_lines {

inline constexpr int kSize = kIssueGridSize;
inline constexpr std::size_t kDigitLineLength = 26;
inline constexpr std::size_t kTotalsLineLength = 19;
using DigitLine = std::array<char, kDigitLineLength>;

}  // namespace grid_lines

// The puzzle's lines of the issue shown, made when a screen draws them.
class NumberGridLines {
 public:
  NumberGridLines();  // from the issue shown now

  // Eleven lines: the borders and the five digit lines.
  std::array<std::string_view, 11> Puzzle() const { return Lines(puzzle_); }
  std::array<std::string_view, 11> Solution() const { return Lines(solution_); }
  // " 27  18  26  23  25": each column's total under its cells.
  std::string_view ColumnTotals() const { return {totals_.data(), totals_.size()}; }

 private:
  using DigitLines = std::array<grid_lines::DigitLine, grid_lines::kSize>;
  static std::array<std::string_view, 11> Lines(const DigitLines& digits);

  DigitLines puzzle_{};
  DigitLines solution_{};
  std::array<char, grid_lines::kTotalsLineLength> totals_{};
};

// Where a hidden cell stands on the puzzle screen.
struct GridScreenPlace {
  int row;
  int column;
};

// The hidden cells of the issue shown in reading order: grid row r, column c (from 1) stands at
// screen row 5 + 2r, column 3 + 4c.
std::array<GridScreenPlace, kHiddenCellCount> HiddenCellPlaces();

}  // namespace qv
