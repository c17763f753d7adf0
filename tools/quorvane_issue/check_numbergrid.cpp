/*
 * Checks the number grid puzzle file and counts how many ways its hidden cells can be filled.
 * CheckNumberGrid reads and parses the file, then reports each repeated digit in a row or column
 * and any hidden count other than twelve. Only when all of that passes does it ask
 * CountNumberGridSolutions for up to two solutions. The count loads a Search with the shown digits
 * and with row and column totals summed from every digit, hidden ones included. It then fills the
 * hidden cells depth first, in row-major order.
 */
#include "check_numbergrid.h"

#include <array>


namespace qv::issue {
namespace {

constexpr int kSize = kNumberGridSize;
// CheckNumberGrid demands exactly this many hidden digits; any other count is reported and ends
// the check before the solution count.
constexpr int kHiddenDigits = 12;
const std::string kFile = "numbergrid.txt";

using Digits = std::array<std::array<int, kSize>, kSize>;

struct Search {
  Digits cells{};  // 0 while a hidden cell is open
  // Totals come from every digit of the grid, hidden ones included, so the grid's own digits reach
  // them.
  std::array<int, kSize> row_totals{};
  std::array<int, kSize> column_totals{};
  // Coordinates of the open cells, in the order Fill visits them; the array is sized for every
  // cell, so hidden_count cannot run past it.
  std::array<std::pair<int, int>, kSize * kSize> hidden{};
  int hidden_count = 0;
  // found counts complete fills; Fill stops trying once found reaches limit.
  int limit = 2;
  int found = 0;

  // Open cells hold 0 and tried digits are 1 to 9, so open cells never block a digit; the cell
  // being tried is still 0 when asked.
  bool Allowed(int row, int column, int digit) const {
    for (int i = 0; i < kSize; ++i) {
      if (cells[row][i] == digit || cells[i][column] == digit) return false;
    }
    return true;
  }
  // A line's sum so far, and whether it is complete.
  bool Fits(int row, int column) const {
    // Only the row and column through the newly placed cell can have changed, so only they are
    // summed.
    int row_sum = 0;
    int column_sum = 0;
    bool row_full = true;
    bool column_full = true;
    for (int i = 0; i < kSize; ++i) {
      row_sum += cells[row][i];
      column_sum += cells[i][column];
      row_full = row_full && cells[row][i] != 0;
      column_full = column_full && cells[i][column] != 0;
    }
    // A complete line must hit its total exactly; an open line must stay below it, since each open
    // cell still adds at least 1. With a total of 20, a row already summing to 20 with one cell
    // open fails.
    if (row_full ? row_sum != row_totals[row] : row_sum >= row_totals[row]) return false;
    return column_full ? column_sum == column_totals[column] : column_sum < column_totals[column];
  }
  // Each digit is undone after its branch, so later tries see the cell open again; a branch is cut
  // as soon as Fits fails.
  void Fill(int next) {
    if (found >= limit) return;
    if (next == hidden_count) {
      ++found;
      return;
    }
    const auto [row, column] = hidden[static_cast<std::size_t>(next)];
    for (int digit = 1; digit <= 9; ++digit) {
      if (!Allowed(row, column, digit)) continue;
      cells[row][column] = digit;
      if (Fits(row, column)) Fill(next + 1);
      cells[row][column] = 0;
    }
  }
};

}  // namespace

// Hidden digits count toward the totals but stay 0 in cells, so the search must find them again.
int CountNumberGridSolutions(const NumberGrid& grid, int limit) {
  Search search;
  search.limit = limit;
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column) {
      const auto r = static_cast<std::size_t>(row);
      const auto c = static_cast<std::size_t>(column);
      search.row_totals[r] += grid.digits[r][c];
      search.column_totals[c] += grid.digits[r][c];
      if (grid.hidden[r][c]) {
        search.hidden[static_cast<std::size_t>(search.hidden_count++)] = {row, column};
      } else {
        search.cells[r][c] = grid.digits[r][c];
      }
    }
  }
  search.Fill(0);
  return search.found;
}

void CheckNumberGrid(const IssueSource& issue, Problems& problems) {
  const auto bytes = issue.Read(kFile);
  if (!bytes) {
    problems.push_back({kFile, 0, 0, "the file is missing or cannot be read",
                        "every issue has its KalkoPUZZLE: five lines of five digits, twelve of them [hidden]"});
    return;
  }
  const auto parsed = ParseNumberGrid(*bytes, kFile);
  if (const auto* error = std::get_if<IssueTextError>(&parsed)) {
    problems.push_back({kFile, error->line, 0, error->message, "for example: 5 [2] 8 [9] 7"});
    return;
  }
  const auto& grid = std::get<NumberGrid>(parsed);
  // Each equal pair is reported at its later cell, so a digit standing three times in one row
  // gives three problems.
  bool rule_kept = true;
  int hidden = 0;
  for (std::size_t r = 0; r < kSize; ++r) {
    for (std::size_t c = 0; c < kSize; ++c) {
      hidden += grid.hidden[r][c] ? 1 : 0;
      for (std::size_t other = 0; other < c; ++other) {
        if (grid.digits[r][other] != grid.digits[r][c]) continue;
        rule_kept = false;
        problems.push_back({kFile, grid.file_lines[r], 0,
                            "row " + std::to_string(r + 1) + " has " + std::to_string(grid.digits[r][c]) + " twice",
                            "each digit stands once in its row, as the puzzle's rule says"});
      }
      for (std::size_t other = 0; other < r; ++other) {
        if (grid.digits[other][c] != grid.digits[r][c]) continue;
        rule_kept = false;
        problems.push_back({kFile, grid.file_lines[r], 0,
                            "column " + std::to_string(c + 1) + " has " + std::to_string(grid.digits[r][c]) +
                                " twice (rows " + std::to_string(other + 1) + " and " + std::to_string(r + 1) + ")",
                            "each digit stands once in its column, as the puzzle's rule says"});
      }
    }
  }
  if (hidden != kHiddenDigits) {
    problems.push_back({kFile, grid.file_lines[0], 0, std::to_string(hidden) + " digits are hidden",
                        "the puzzle hides exactly " + std::to_string(kHiddenDigits) + ", each written [like this]"});
    return;
  }
  if (!rule_kept) return;
  // Reached only when form, hidden count and rule all pass; with the default limit of 2, the count
  // tells one solution from more.
  if (const int solutions = CountNumberGridSolutions(grid); solutions != 1) {
    problems.push_back({kFile, grid.file_lines[0], 0,
                        "the puzzle has more than one solution from the shown digits and the totals",
                        "hide other digits so that exactly one way fills the hidden cells"});
  }
}

}  // namespace qv::issue
