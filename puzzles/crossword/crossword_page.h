// Page 7: the on-screen crossword.
#pragma once

namespace qv {

void CrosswordPage();
// Program start: every field of the play state 0 or empty, clue texts empty.
void ResetCrosswordState();

}  // namespace qv
