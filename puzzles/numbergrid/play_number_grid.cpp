// The game's key loop: select hidden cells, type answers, look at the solution, quit.
#include <limits>
#include <string>

#include "charset/cp437.h"
#include "machine/colours.h"
#include "puzzles/numbergrid/grid_lines.h"
#include "puzzles/numbergrid/grid_routines.h"
#include "puzzles/numbergrid/grid_state.h"
#include "services/issue_text.h"
#include "services/key_prompt.h"
#include "services/print_at.h"

namespace qv {
namespace {

// The message line at row 17 from column 40.
void ClearMessageLine() { PrintBlanksAt(17, 40, 38); }

void ShowPuzzle() {
  SetTextColour(kWhite);
  PrintAt(4, 11, "KalkoPUZZLE", LineEnd::kYes);
  PrintAt(5, 12, "PUZZLE #" + std::string(IssueFact(Fact::kPuzzleNumber)), LineEnd::kYes);
  int row = 6;
  const NumberGridLines lines;
  for (const auto line : lines.Puzzle()) PrintAt(row++, 5, line, LineEnd::kYes);
  PrintAt(17, 5, lines.ColumnTotals(), LineEnd::kYes);
  PrintAt(19, 2,
          "Hidden numbers ░ are 1 to 9 inclusive (no Zeros). Each number appears ONCE"_cp437,
          LineEnd::kYes);
  PrintAt(20, 2, "in its respective row and column. Totals are on the right and underneath.",
          LineEnd::kYes);
  PrintIssueText(IssueRole::kNumbergridNotice);
}

void SelectNextCell() {
  std::int16_t& selected = GridState().gridSelection;
  selected = selected >= kHiddenCellCount ? std::int16_t{1} : static_cast<std::int16_t>(selected + 1);
  MoveGridSelection();
}

// Asks until the entry is a whole number 1 to 9 (halves round to even) and stores it.
void EnterAnswer() {
  std::int16_t answer = 0;
  do {
    ClearMessageLine();
    PrintAt(17, 40, "Enter Your Answer (1 - 9):");
    SetTextCursor(17, 67);
    const std::string entry = ReadEntry();
    if (ConvertToInteger(NumberValue(entry), answer) != Outcome::kOk) answer = 0;
  } while (answer < 1 || answer > 9);
  GridAnswer(GridState().gridSelection) = answer;
  ClearMessageLine();
  MoveGridSelection();
  ShowGridHelp();
}

void SolveSelectedCell() {
  const std::int16_t selected = GridState().gridSelection;
  if (selected == 0) {
    ClearMessageLine();
    PrintAt(17, 40, "You Must First Select A Hidden Number");
  } else if (selected >= 1 && selected <= kHiddenCellCount) {
    EnterAnswer();
  }
  // Below 0 (after "A"): nothing.
}

// The solution view, ended by Space. The selection goes back by one: the Space that ends
// WaitKeyPress is read next and moves it forward again onto the same cell.
void ShowSolutionView() {
  for (int row = 4; row <= 17; ++row) PrintBlanksAt(row, 34, 44);
  ShowGridSolution();
  WaitKeyPress();
  for (int row = 4; row <= 17; ++row) PrintBlanksAt(row, 34, 44);
  ShowGridHelp();
  std::int16_t& selected = GridState().gridSelection;
  if (selected > std::numeric_limits<std::int16_t>::min()) --selected;  // a step that would overflow is skipped
}

}  // namespace

void PlayNumberGrid() {
  const KeyPromptScope grid_keys(KeyPrompt::kNumberGrid);
  ShowPuzzle();
  ShowGridHelp();
  for (;;) {
    const Key key = ToUpperKey(ReadKey());
    if (key == ' ') {
      SelectNextCell();
    } else if (key == 'S') {
      SolveSelectedCell();
    } else if (key == 'A') {
      ShowSolutionView();
    } else if (key == 'Q') {
      SetTextColour(kWhite);
      break;
    }
    // Any other character: nothing.
  }
  GridState().gridSelection = 0;
  ClearScreen();
}

}  // namespace qv
