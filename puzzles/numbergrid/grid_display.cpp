// What the game shows besides the puzzle: the key help, the selected cell, the solution.
#include <array>
#include <string>

#include "charset/cp437.h"
#include "machine/colours.h"
#include "puzzles/numbergrid/grid_lines.h"
#include "puzzles/numbergrid/grid_routines.h"
#include "puzzles/numbergrid/grid_state.h"
#include "puzzles/numbergrid/number_grid.h"
#include "services/print_at.h"

namespace qv {

GridCellPlace HiddenCellPlace(int n) {
  if (n < 1 || n > kHiddenCellCount) return {};
  const GridScreenPlace place = HiddenCellPlaces()[static_cast<std::size_t>(n - 1)];
  return {(place.row - 5) / 2, (place.column - 3) / 4};
}

void ShowGridHelp() {
  SetTextColour(kLightRed);
  PrintAt(9, 36, "<SpaceBar> To Select/Skip Hidden Number");
  PrintAt(10, 53, "Then");
  PrintAt(11, 39, "<S> To Solve/Change Hidden Number");
  PrintAt(12, 54, "OR");
  PrintAt(13, 45, "<A>   To See Solution");
  PrintAt(14, 54, "OR");
  PrintAt(15, 44, "<Q> to Quit KalkoPUZZLE");
}

void DrawGridCell(int n) {
  if (n < 1 || n > kHiddenCellCount) return;  // no such cell: the step is skipped
  const GridScreenPlace place = HiddenCellPlaces()[static_cast<std::size_t>(n - 1)];
  const std::int16_t answer = GridAnswer(n);
  PrintAt(place.row, place.column, answer == 0 ? std::string("░"_cp437) : std::to_string(answer),
          LineEnd::kYes);
}

void MoveGridSelection() {
  PrintBlanksAt(17, 40, 38);  // the message line
  const int selected = GridState().gridSelection;
  if (selected >= 1 && selected <= kHiddenCellCount) {
    SetTextColour(kLightRed);
    DrawGridCell(selected);
    SetTextColour(kWhite);
    DrawGridCell(selected == 1 ? kHiddenCellCount : selected - 1);
  }
  WaitKeyPress();
}

void ShowGridSolution() {
  SetTextColour(kLightRed);
  PrintAt(4, 44, "KalkoPUZZLE", LineEnd::kYes);
  PrintAt(5, 46, "Solution", LineEnd::kYes);
  int row = 6;
  const NumberGridLines lines;
  for (const auto line : lines.Solution()) PrintAt(row++, 38, line, LineEnd::kYes);
  PrintAt(17, 38, std::string(lines.ColumnTotals()) + "   <Spacebar> twice");
  // Only Space ends the view; every other key is taken and dropped. With nothing typed the
  // reader sleeps until the next key press instead of polling in a busy loop.
  for (std::string key = PollKey(); key != " "; key = PollKey()) {
    if (key.empty()) WaitKeyPress();
  }
}

}  // namespace qv
