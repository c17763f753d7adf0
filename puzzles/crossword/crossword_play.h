// The crossword's key loop and the moves between clues.
#pragma once

namespace qv {

// Runs the puzzle from an empty board until the player quits with "0".
void PlayCrossword();
// "+" and "-": the next or previous clue of the active direction, wrapping at either end.
void NextClue();
void PreviousClue();

}  // namespace qv
