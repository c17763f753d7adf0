#include "puzzles/crossword/crossword_data.h"

#include "puzzles/crossword/crossword_page.h"
#include "platform/cp437.h"
#include "services/issue_text.h"

namespace qv {

// The board as it reads.
constexpr std::array<std::string_view, kBoardLineCount> kBoardLines = {
    " O      ┌─┬─┬─┬─┬─┬─┬─┬─┬─┬─┬─┬─┬─┬─┬─┬─┐"_cp437,
    " N      │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │"_cp437,
    "        ├─┼─┼─┤ ├─┼─┼─┼─┼─┼─┼─┼─┤ ├─┼─┼─┤"_cp437,
    " S      │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │"_cp437,
    " C      ├─┼─┼─┼─┼─┼─┼─┘ └─┼─┼─┼─┼─┼─┼─┼─┤"_cp437,
    " R      │ │ │ │ │ │ │     │ │ │ │ │ │ │ │"_cp437,
    " E      ├─┼─┼─┼─┼─┼─┼─┬─┬─┼─┼─┼─┼─┼─┼─┼─┤"_cp437,
    " E      │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │"_cp437,
    " N      │ └─┼─┼─┘ └─┼─┼─┼─┼─┼─┘ └─┼─┼─┘ │"_cp437,
    "        │   │ │     │ │ │ │ │     │ │   │"_cp437,
    " C      │ ┌─┼─┼─┐ ┌─┼─┼─┼─┼─┼─┐ ┌─┼─┼─┐ │"_cp437,
    " R      │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │"_cp437,
    " O      ├─┼─┼─┼─┼─┼─┼─┼─┴─┴─┼─┼─┼─┼─┼─┼─┤"_cp437,
    " S      │ │ │ │ │ │ │ │     │ │ │ │ │ │ │"_cp437,
    " S      ├─┼─┼─┼─┼─┼─┼─┼─┐ ┌─┼─┼─┼─┼─┼─┼─┤"_cp437,
    " W      │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │"_cp437,
    " O      ├─┼─┼─┤ ├─┼─┼─┼─┼─┼─┼─┼─┤ ├─┼─┼─┤"_cp437,
    " R      │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │"_cp437,
    " D      └─┴─┴─┴─┴─┴─┴─┴─┴─┴─┴─┴─┴─┴─┴─┴─┘"_cp437,
};

namespace {

constexpr ClueNumberMark kRow5[] = {
    {1, "br12"}, {2, "br12"}, {3, "br26"}, {4, "br10"}, {5, "br10"},  {6, "br43"},
    {7, "br10"}, {8, "br11"}, {9, "br27"}, {10, "br8"}, {11, "br7"},  {12, ""},
};
constexpr ClueNumberMark kRow7[] = {{13, "br54"}, {14, "br31br24"}, {15, "br70"}, {16, ""}};
constexpr ClueNumberMark kRow9[] = {{17, "br38"}, {18, "br88"}, {19, "br39"}, {20, ""}};
constexpr ClueNumberMark kRow11[] = {{21, "br54"}, {22, "br6"},  {23, "br6"},
                                     {24, "br5"},  {25, "br54"}, {26, ""}};
constexpr ClueNumberMark kRow13[] = {{27, ""}};
constexpr ClueNumberMark kRow15[] = {{28, "br22"}, {29, "br22"}, {30, "br68"},
                                     {31, "br24"}, {32, "br22"}, {33, ""}};
constexpr ClueNumberMark kRow17[] = {{34, "br52"}, {35, "br85"}, {36, "br7"}, {37, "br54"}, {38, ""}};
constexpr ClueNumberMark kRow19[] = {{39, "br52"}, {40, "br70"}, {41, "br54"}, {42, ""}};
constexpr ClueNumberMark kRow21[] = {{43, "br52"}, {44, "br52"}, {45, "br70"}, {46, ""}};

}  // namespace

const std::array<ClueNumberRow, 9> kClueNumberRows = {{
    {72, 16, kRow5},
    {71, 44, kRow7},
    {71, 72, kRow9},
    {87, 100, kRow11},
    {167, 128, kRow13},
    {87, 156, kRow15},
    {71, 184, kRow17},
    {71, 212, kRow19},
    {71, 240, kRow21},
}};

std::string ClueNumberMacro(const ClueNumberRow& row) {
  std::string macro = "c15";
  for (const ClueNumberMark& mark : row.marks) {
    for (const char digit : std::to_string(mark.number)) macro += kNumeralGlyphs[digit - '0'];
    macro += mark.gap;
  }
  return macro;
}

CrosswordState& Crossword() {
  static CrosswordState state;
  return state;
}

void ResetCrosswordState() { Crossword() = CrosswordState{}; }

void LoadClueTexts() {
  CrosswordState& state = Crossword();
  const auto across = IssueLines(IssueRole::kCrosswordAcrossClues);
  const auto down = IssueLines(IssueRole::kCrosswordDownClues);
  // An issue with fewer texts leaves the missing clues blank.
  for (std::size_t i = 1; i < state.acrossClueTexts.size(); ++i) {
    state.acrossClueTexts[i] = i - 1 < across.size() ? std::string(across[i - 1]) : std::string();
  }
  for (std::size_t i = 1; i < state.downClueTexts.size(); ++i) {
    state.downClueTexts[i] = i - 1 < down.size() ? std::string(down[i - 1]) : std::string();
  }
}

void ClearClueTexts() {
  CrosswordState& state = Crossword();
  for (std::size_t i = 1; i < state.acrossClueTexts.size(); ++i) state.acrossClueTexts[i].clear();
  for (std::size_t i = 1; i < state.downClueTexts.size(); ++i) state.downClueTexts[i].clear();
}

void SelectAcrossClue() {
  CrosswordState& state = Crossword();
  if (state.acrossIndex < 1 || state.acrossIndex > kAcrossClueCount) return;
  const CrosswordClue& clue = kAcrossClues[state.acrossIndex - 1];
  state.currentClue.acrossNumber = clue.number;
  state.currentClue.startRow = clue.row;
  state.currentClue.startColumn = clue.column;
  state.currentClue.acrossLength = clue.length;
}

void SelectDownClue() {
  CrosswordState& state = Crossword();
  if (state.downIndex < 1 || state.downIndex > kDownClueCount) return;
  const CrosswordClue& clue = kDownClues[state.downIndex - 1];
  state.currentClue.downNumber = clue.number;
  state.currentClue.startRow = clue.row;
  state.currentClue.startColumn = clue.column;
  state.currentClue.downLength = clue.length;
}

}  // namespace qv
