#include "puzzles/crossword/crossword_board.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "art/graphics.h"
#include "charset/cp437.h"
#include "machine/colours.h"
#include "puzzles/crossword/crossword_data.h"
#include "services/print_at.h"
#include "services/screen_services.h"

namespace qv {
namespace {

constexpr int kClueRow = 12;
constexpr int kHeaderRow = 11;
constexpr char kEmptyPlace = U'■'_cp437;

struct PanelText {
  int row;
  int column;
  std::string_view text;
};

constexpr PanelText kHelpLines[] = {
    {4, kPanelColumn, "Type In Your Answer, Then » <─┘ «"_cp437},
    {5, kPanelColumn, "If You Make An Error, Re-Type It<─┘"_cp437},
    {6, kPanelColumn, "  For Next Clue, » + « "_cp437},
    {7, kPanelColumn, "For Previous Clue, » - «"_cp437},
    {8, kPanelColumn, "To Toggle Across/Down, » ] or } «"_cp437},
    {9, kPanelColumn, "   To See Solution, » / or ? «"_cp437},
    {10, kPanelColumn, "      To Quit, » 0 (Zero) «      "_cp437},
};
constexpr std::string_view kAcrossHeader = "╔══╦════════╡Across╞═════════════╗  "_cp437;
constexpr std::string_view kDownHeader = "╔══╦═════════╡Down╞══════════════╗  "_cp437;
constexpr std::string_view kClueFieldLine = "║  ║                             ║  "_cp437;
constexpr std::string_view kClueBoxBottom = "╚══╩═════════════════════════════╝  "_cp437;
constexpr std::string_view kShadedRow = "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓"_cp437;
constexpr PanelText kSupportLines[] = {
    {16, 59, "SUPPORT"},
    {17, 50, "The Quorvane"},
    {18, 57, "A Small Donation"},
    {19, 56, "Ensures Our Growth"},
    {20, 59, "Our Address"},
    {21, 50, "Is At The End When You Exit"},
};

void PrintPanelText(const PanelText& line) { PrintAt(line.row, line.column, line.text); }

// The answer field with no letter in it: one "■" per letter of the word.
std::string EmptyAnswerField(int length) {
  return std::string(static_cast<std::size_t>(length > 0 ? length : 0), kEmptyPlace);
}

// A clue: its number and text in the clue box, the prompt with the word's length, and an empty
// answer field with the cursor at its start.
void ShowClueWith(std::int16_t number, const std::string& text, std::int16_t length) {
  PrintBlanksAt(kClueRow, 46, 2);
  PrintBlanksAt(kClueRow, 49, 29);
  if (SetTextCursor(kClueRow, 46) == Outcome::kOk) {
    PrintNumberField(number, 2);
    PrintText("", LineEnd::kYes);
  }
  PrintAt(kClueRow, 49, text, LineEnd::kYes);
  PrintAt(kAnswerRow, kPanelColumn, std::string(34, ' '), LineEnd::kYes);
  if (SetTextCursor(kAnswerRow, kPanelColumn) == Outcome::kOk) {
    PrintText("Your Answer (");
    PrintNumberField(length, 1);
    PrintText(" letters):");
  }
  PrintAt(kAnswerRow, kAnswerColumn, EmptyAnswerField(length));
  SetTextCursor(kAnswerRow, kAnswerColumn);
}

}  // namespace

void WriteEntry(ClueDirection direction) {
  CrosswordState& state = Crossword();
  CurrentClue& clue = state.currentClue;
  const int length = clue.length(direction);
  if (static_cast<int>(state.entry.size()) > length) state.entry.resize(length > 0 ? length : 0);
  if (clue.startRow == 0) return;  // no clue selected since the program started
  PrintAt(kAnswerRow, kAnswerColumn, EmptyAnswerField(length), LineEnd::kYes);
  SetTextCursor(kAnswerRow, kAnswerColumn);
  PrintAt(clue.startRow, clue.startColumn, state.entry.substr(0, 1), LineEnd::kYes);
  for (std::size_t i = 1; i < state.entry.size(); ++i) {
    if (direction == ClueDirection::kAcross) {
      clue.startColumn = static_cast<std::int16_t>(clue.startColumn + 2);
    } else {
      clue.startRow = static_cast<std::int16_t>(clue.startRow + 2);
    }
    PrintAt(clue.startRow, clue.startColumn, state.entry.substr(i, 1), LineEnd::kYes);
  }
}

void DrawCrosswordBoard() {
  SetTextCursor(kBoardFirstRow, 1);
  SetTextColour(kYellow);
  for (const std::string_view line : kBoardLines) PrintText(line, LineEnd::kYes);
  for (const RegionSeeds& seeds : kRegionSeeds) {
    FloodFill(IntPoint{seeds.boardX, seeds.boardY}, kGreen, kYellow);
  }
  for (const ClueNumberRow& row : kClueNumberRows) {
    PlotPoint(IntPoint{row.x, row.y});
    RunDrawMacro(ClueNumberMacro(row));
  }
}

void DrawCrosswordPanel() {
  for (const PanelText& line : kHelpLines) PrintPanelText(line);
  PrintAt(kHeaderRow, kPanelColumn, kAcrossHeader);
  PrintAt(kClueRow, kPanelColumn, kClueFieldLine);
  PrintAt(13, kPanelColumn, kClueBoxBottom);
  PrintBlanksAt(kAnswerRow, kPanelColumn, 35);
  for (int row = 15; row <= 22; ++row) PrintAt(row, kPanelColumn, kShadedRow);
  for (const PanelText& line : kSupportLines) PrintPanelText(line);
}

void ShowDirectionHeader() {
  const auto direction = ActiveDirection();
  if (!direction) return;
  CrosswordState& state = Crossword();
  PrintAt(kHeaderRow, kPanelColumn, *direction == ClueDirection::kAcross ? kAcrossHeader : kDownHeader);
  // No Down clue is shown in a play until Down is first chosen: it starts at its first clue.
  if (*direction == ClueDirection::kDown && state.downIndex == 0) state.downIndex = 1;
  SelectClue(*direction);
  ShowClue(*direction);
}

void ShowClue(ClueDirection direction) {
  CrosswordState& state = Crossword();
  // An index outside the table reads as an empty text.
  const std::int16_t index = state.index(direction);
  const auto texts = state.clueTexts(direction);
  const std::string text =
      index >= 0 && static_cast<std::size_t>(index) < texts.size() ? texts[static_cast<std::size_t>(index)] : std::string();
  ShowClueWith(state.currentClue.number(direction), text, state.currentClue.length(direction));
}

void ShowSolution() {
  SetTextColour(kYellow);
  for (int i = 0; i < kBoardLineCount; ++i) {
    const std::size_t index = static_cast<std::size_t>(i);
    const auto solution = SolutionLines();
    const std::string_view line = index < solution.size() ? solution[index] : std::string_view();
    PrintAt(kBoardFirstRow + i, kSolutionColumn, line, LineEnd::kYes);
  }
  for (const RegionSeeds& seeds : kRegionSeeds) {
    FloodFill(IntPoint{seeds.solutionX, seeds.solutionY}, kLightRed, kYellow);
  }
  WaitKeyPress();
  for (int i = 0; i < kBoardLineCount; ++i) PrintBlanksAt(kBoardFirstRow + i, kSolutionColumn, 35);
  DrawCrosswordPanel();
  ShowDirectionHeader();
}

}  // namespace qv
