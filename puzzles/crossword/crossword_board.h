// Everything the crossword shows: the board, the panel with the key help, clue box, answer
// row and support notice, the current clue, accepted entries and the solution view. Each
// routine works on the play state and the fixed tables; text is yellow on the background.
#pragma once

#include "puzzles/crossword/crossword_data.h"

namespace qv {

// The panel beside the board: its column, and the answer field where the cursor waits.
inline constexpr int kPanelColumn = 45;
inline constexpr int kAnswerRow = 14;
inline constexpr int kAnswerColumn = 69;

// The empty board: lines, blocked regions filled green, clue numbers in white.
void DrawCrosswordBoard();
// The panel texts of rows 4..22 from column 45, with the Across header.
void DrawCrosswordPanel();
// The header of the active direction and its current clue (the first Down clue on the first
// change to Down); nothing while neither direction is active.
void ShowDirectionHeader();
// The current clue of that direction with an empty answer field (ShowAcrossClue,
// ShowDownClue); the cursor is left at the field's start (row 14, column 69).
void ShowClue(ClueDirection direction);
// The entry, cut to the clue's length, into the clue's cells in upper case (WriteAcrossEntry,
// WriteDownEntry); the answer field is emptied. The current clue must have been selected just
// before.
void WriteEntry(ClueDirection direction);
// The solution picture beside the board until a key is pressed (the key stays for the next
// read), then the panel and the active direction's clue again.
void ShowSolution();

}  // namespace qv
