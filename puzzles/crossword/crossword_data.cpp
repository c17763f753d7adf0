#include "puzzles/crossword/crossword_data.h"

#include "charset/cp437.h"
#include "puzzles/crossword/crossword_page.h"
#include "services/issue_text.h"
#include "services/session.h"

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

CrosswordState& Crossword() { return TheSession().Get<CrosswordState>(); }

void ResetCrosswordState() { Crossword() = CrosswordState{}; }

std::optional<ClueDirection> ActiveDirection() {
  CrosswordState& state = Crossword();
  for (const ClueDirection direction : {ClueDirection::kAcross, ClueDirection::kDown}) {
    const ClueDirection other =
        direction == ClueDirection::kAcross ? ClueDirection::kDown : ClueDirection::kAcross;
    if (state.active(direction) == 1 && state.active(other) != 1) return direction;
  }
  return std::nullopt;
}

void LoadClueTexts() {
  CrosswordState& state = Crossword();
  // Slot i holds the text of clue index i; an issue with fewer texts leaves the missing clues
  // blank.
  const auto fill = [](std::span<std::string> slots, std::span<const std::string_view> texts) {
    for (std::size_t i = 1; i < slots.size(); ++i) {
      slots[i] = i - 1 < texts.size() ? std::string(texts[i - 1]) : std::string();
    }
  };
  fill(state.clueTexts(ClueDirection::kAcross), IssueLines(IssueRole::kCrosswordAcrossClues));
  fill(state.clueTexts(ClueDirection::kDown), IssueLines(IssueRole::kCrosswordDownClues));
}

void ClearClueTexts() {
  CrosswordState& state = Crossword();
  for (const ClueDirection direction : {ClueDirection::kAcross, ClueDirection::kDown}) {
    for (std::string& text : state.clueTexts(direction)) text.clear();
  }
}

void SelectClue(ClueDirection direction) {
  CrosswordState& state = Crossword();
  const auto clues = CluesOf(direction);
  const std::int16_t index = state.index(direction);
  if (index < 1 || static_cast<std::size_t>(index) > clues.size()) return;
  const CrosswordClue& clue = clues[static_cast<std::size_t>(index - 1)];
  state.currentClue.number(direction) = clue.number;
  state.currentClue.startRow = clue.row;
  state.currentClue.startColumn = clue.column;
  state.currentClue.length(direction) = clue.length;
}

}  // namespace qv
