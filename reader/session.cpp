// The reader owns the reset of every module's run state, from the services up to the puzzles.
#include "machine/backend.h"
#include "puzzles/crossword/crossword_page.h"
#include "puzzles/numbergrid/number_grid.h"
#include "reader/reader.h"
#include "reader/reader_state.h"
#include "services/machine.h"

namespace qv {

void ResetReaderModules() {
  ResetReaderState();
  ResetNumberGridState();
  ResetCrosswordState();
}

void StartReaderSession(Backend& backend) {
  StartSession(backend);
  ResetReaderModules();
}

}  // namespace qv
