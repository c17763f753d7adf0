#include "puzzles/numbergrid/grid_state.h"

#include "puzzles/numbergrid/number_grid.h"

namespace qv {

NumberGridState& GridState() {
  static NumberGridState state;
  return state;
}

void ResetNumberGridState() { GridState() = NumberGridState{}; }

}  // namespace qv
