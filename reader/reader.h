// The reader as its entry points (the window, the browser, the snapshot tool) start it.
#pragma once

#include "machine/backend.h"

namespace qv {

// Every module's run state back to program start: the reader's state and the page shown, the
// number grid's answers, the crossword's play state and clue texts.
void ResetReaderModules();

// Start to end: title, help, index, reading loop, closing screen. Returns the exit code.
// A user break, a closed window or a used-up key script unwinds it with ReaderStop.
int RunReader();

}  // namespace qv
