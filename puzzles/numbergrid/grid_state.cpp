/*
 * Stores the grid state in the session; the reset clears every answer and the selection.
 */
#include "puzzles/numbergrid/grid_state.h"

#include "puzzles/numbergrid/number_grid.h"
#include "services/session.h"

namespace qv {

NumberGridState& GridState() { return TheSession().Get<NumberGridState>(); }

void ResetNumberGridState() { GridState() = NumberGridState{}; }

}  // namespace qv
