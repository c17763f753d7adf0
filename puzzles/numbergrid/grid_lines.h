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

inline constexpr int kSize = 5;
inline constexpr std::size_t kDigitLineLength = 26;
inline constexpr std::size_t kTotalsLineLength = 19;
using DigitLine = std::array<char, kDigitLineLength>;

constexpr int Digit(int row, int column) {
  return issue_tables::kNumberGridDigits[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}
constexpr bool Hidden(int row, int column) {
  return issue_tables::kNumberGridHidden[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// "║ 5 ║ ░ ║ 8 ║ ░ ║ 7 ║ = 31": the row's digits, hidden ones shaded when `shade_hidden`.
constexpr DigitLine MakeDigitLine(int row, bool shade_hidden) {
  DigitLine line{};
  constexpr char kBar = static_cast<char>(0xBA);    // ║
  constexpr char kShade = static_cast<char>(0xB0);  // ░
  std::size_t at = 0;
  int total = 0;
  for (int column = 0; column < kSize; ++column) {
    total += Digit(row, column);
    line[at++] = kBar;
    line[at++] = ' ';
    line[at++] = shade_hidden && Hidden(row, column) ? kShade : static_cast<char>('0' + Digit(row, column));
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

template <bool shade_hidden>
inline constexpr std::array<DigitLine, kSize> kDigitLines = [] {
  std::array<DigitLine, kSize> lines{};
  for (int row = 0; row < kSize; ++row) lines[static_cast<std::size_t>(row)] = MakeDigitLine(row, shade_hidden);
  return lines;
}();

constexpr std::string_view View(const DigitLine& line) { return {line.data(), line.size()}; }

template <bool shade_hidden>
constexpr std::array<std::string_view, 11> GridLines() {
  const auto& digits = kDigitLines<shade_hidden>;
  return {kGridTopLine,     View(digits[0]),  kGridMiddleLine, View(digits[1]), kGridMiddleLine, View(digits[2]),
          kGridMiddleLine,  View(digits[3]),  kGridMiddleLine, View(digits[4]), kGridBottomLine};
}

// " 27  18  26  23  25": each column's total under its cells.
inline constexpr std::array<char, kTotalsLineLength> kTotalsLine = [] {
  std::array<char, kTotalsLineLength> line{};
  std::size_t at = 0;
  for (int column = 0; column < kSize; ++column) {
    int total = 0;
    for (int row = 0; row < kSize; ++row) total += Digit(row, column);
    line[at++] = ' ';
    if (column > 0) line[at++] = ' ';
    line[at++] = static_cast<char>('0' + total / 10);
    line[at++] = static_cast<char>('0' + total % 10);
  }
  return line;
}();

}  // namespace grid_lines

inline constexpr std::array<std::string_view, 11> kGridPuzzleLines = grid_lines::GridLines<true>();
inline constexpr std::array<std::string_view, 11> kGridSolutionLines = grid_lines::GridLines<false>();
inline constexpr std::string_view kColumnTotalsLine{grid_lines::kTotalsLine.data(), grid_lines::kTotalsLine.size()};

// Where a hidden cell stands on the puzzle screen.
struct GridScreenPlace {
  int row;
  int column;
};

// The hidden cells in reading order: grid row r, column c (from 1) stands at screen row 5 + 2r,
// column 3 + 4c.
inline constexpr std::array<GridScreenPlace, kHiddenCellCount> kHiddenCellPlaces = [] {
  std::array<GridScreenPlace, kHiddenCellCount> places{};
  std::size_t n = 0;
  for (int row = 0; row < grid_lines::kSize; ++row) {
    for (int column = 0; column < grid_lines::kSize; ++column) {
      if (grid_lines::Hidden(row, column) && n < places.size()) places[n++] = {5 + 2 * (row + 1), 3 + 4 * (column + 1)};
    }
  }
  return places;
}();

}  // namespace qv
