// The routines of the number-grid game, shared by its page and its play loop.
#pragma once

namespace qv {

// The game on the page body, until Q; leaves nothing selected and the body cleared.
void PlayNumberGrid();
// The key help on the right, in light red; the colour stays set.
void ShowGridHelp();
// Redraws the newly selected cell in light red and the one before it in white, then waits for
// a key press that the game's loop reads as its next command.
void MoveGridSelection();
// Hidden cell n (1..12) at its place in the puzzle, in the colour the caller set: its answer,
// or the hidden-cell mark while it has none.
void DrawGridCell(int n);
// The solution beside the puzzle, until Space is polled.
void ShowGridSolution();

}  // namespace qv
