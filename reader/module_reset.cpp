// The reader owns the reset of every module's run state above the services, at the start of
// each run of the reader within its session.
#include "puzzles/crossword/crossword_page.h"
#include "puzzles/numbergrid/number_grid.h"
#include "reader/reader.h"
#include "reader/reader_state.h"

namespace qv {

void ResetReaderModules() {
  ResetReaderState();
  ResetNumberGridState();
  ResetCrosswordState();
}

}  // namespace qv
