// Everything the crossword shows: the board, the panel with the key help, clue box, answer
// row and support notice, the current clue, accepted entries and the solution view. Each
// routine works on the play state and the fixed tables; text is yellow on the background.
#pragma once

namespace qv {

// The empty board: lines, blocked regions filled green, clue numbers in white.
void DrawCrosswordBoard();
// The panel texts of rows 4..22 from column 45, with the Across header.
void DrawCrosswordPanel();
// The header of the active direction and its current clue (the first Down clue on the first
// change to Down); nothing while neither direction is active.
void ShowDirectionHeader();
// The current clue of that direction with an empty answer field; the cursor is left at the
// field's start (row 14, column 69).
void ShowAcrossClue();
void ShowDownClue();
// The entry, cut to the clue's length, into the clue's cells in upper case; the answer field
// is emptied. The current clue must have been selected just before.
void WriteAcrossEntry();
void WriteDownEntry();
// The solution picture beside the board until a key is pressed (the key stays for the next
// read), then the panel and the active direction's clue again.
void ShowSolution();

}  // namespace qv
