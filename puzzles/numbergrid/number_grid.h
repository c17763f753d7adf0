// Page 6: the KalkoPUZZLE number grid.
#pragma once

namespace qv {

void NumberGridPage();
// Program start: no answers, nothing selected.
void ResetNumberGridState();

// Where hidden cell n (1..12) stands in the puzzle: its row and column, 1 to 5 each, as a person
// counts them (for the screen's words); {0, 0} for no such cell.
struct GridCellPlace {
  int row = 0;
  int column = 0;
};
GridCellPlace HiddenCellPlace(int n);

}  // namespace qv
