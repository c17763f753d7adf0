// The crossword's fixed data and its play state: the clue tables, the empty board, the clue
// number glyphs and rows, the fill seeds of the blocked regions, the clue texts and the
// solution picture (both issue content), and the state the board and the play loop share.
//
// Cells are addressed by text row and text column only: grid cell (r, c) is the text cell at
// row 3 + 2r, column 8 + 2c; the rows and columns between cells carry the grid lines.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzles/crossword/clue_tables.h"
#include "services/issue_text.h"

namespace qv {

// The empty board, code page 437, one line of 41 characters per text row 4..22: a blank, a
// letter of the vertical title in column 2, six blanks, the grid line for columns 9..41.
inline constexpr int kBoardFirstRow = 4;
inline constexpr int kBoardLineCount = 19;
extern const std::array<std::string_view, kBoardLineCount> kBoardLines;

// Drawing macros of the digits 0..9 (element d draws digit d), unscaled and unturned: from the
// baseline at the digit's left edge, 7 pixels high, ending on the baseline at the next digit.
inline constexpr std::array<std::string_view, 10> kNumeralGlyphs = {
    "bu1u4e1r1f1d4g1l1h1bd1br5",              // 0
    "bu5e1d6nl1r1br2",                        // 1
    "bu1e3u1h1l1g1d1bd3d1r3br2",              // 2
    "bu5e1r1f1d1g1nl1f1d1g1l1h1bd1br5",       // 3
    "bu3nr4e3d6nl1r1br2",                     // 4
    "bu6nr3d2r2f1d2g1l1nh1br4",               // 5
    "bu2e1r1f1d1g1l1h1u1u3e1r1bd6br3",        // 6
    "bu6r3d1g3d2br5",                         // 7
    "br1r1e1u1h1nl1e1u1h1l1g1d1f1g1d1f1br4",  // 8
    "bu1f1r1e1u4h1l1g1d1f1r1e1bd4br2",        // 9
};

// One clue number of a cell row and the pen moves that follow it before the next number.
struct ClueNumberMark {
  std::int16_t number;
  std::string_view gap;
};

// The numbers of one cell row: the pen is put at the start point (viewport pixels), then one
// macro draws them all in white.
struct ClueNumberRow {
  std::int16_t x;
  std::int16_t y;
  std::span<const ClueNumberMark> marks;
};

extern const std::array<ClueNumberRow, 9> kClueNumberRows;

// "c15", then each number as the glyphs of its digits followed by its gap commands.
std::string ClueNumberMacro(const ClueNumberRow& row);

// Where the fill of each blocked region starts (viewport pixels), on the board and in the
// solution picture 36 text columns further right.
struct RegionSeeds {
  std::int16_t boardX, boardY;
  std::int16_t solutionX, solutionY;
};
inline constexpr std::array<RegionSeeds, 12> kRegionSeeds = {{
    {124, 16, 412, 16},
    {200, 16, 488, 16},
    {270, 16, 558, 16},
    {186, 48, 474, 48},
    {80, 112, 358, 112},
    {144, 112, 432, 112},
    {256, 112, 544, 112},
    {320, 112, 608, 112},
    {208, 208, 496, 208},
    {128, 240, 416, 240},
    {192, 240, 480, 240},
    {270, 240, 558, 240},
}};

// The solution picture (issue content): lines for text rows 4..22, printed from column 45;
// the board's grid lines with the answer letters in the open cells.
inline constexpr int kSolutionColumn = 45;
inline std::span<const std::string_view> SolutionLines() { return IssueLines(IssueRole::kCrosswordSolution); }

// The looked-up geometry of the clue being shown: one start cell for both directions, number
// and length kept apart per direction. Writing an entry moves the start cell along the word.
struct CurrentClue {
  std::int16_t startRow = 0;
  std::int16_t startColumn = 0;
  std::int16_t acrossNumber = 0;
  std::int16_t acrossLength = 0;
  std::int16_t downNumber = 0;
  std::int16_t downLength = 0;

  std::int16_t& number(ClueDirection d) { return d == ClueDirection::kAcross ? acrossNumber : downNumber; }
  std::int16_t& length(ClueDirection d) { return d == ClueDirection::kAcross ? acrossLength : downLength; }
};

// The play state, kept for the whole run; a new play sets what it needs.
struct CrosswordState {
  std::int16_t acrossActive = 0;
  std::int16_t downActive = 0;
  std::int16_t acrossIndex = 0;  // 1..27; 0 before the first play
  std::int16_t downIndex = 0;    // 0 = no Down clue shown yet in this play
  CurrentClue currentClue;
  std::string entry;             // upper-case letters typed for the shown clue
  std::int16_t entryCount = 0;   // letters taken into the entry
  std::int16_t playEnded = 0;    // 1 once "0" has been pressed: the play loop ends
  // Slot i holds the text of clue index i; slot 0 stays empty. Filled only during play.
  std::array<std::string, kAcrossClueCount + 1> acrossClueTexts;
  std::array<std::string, kDownClueCount + 1> downClueTexts;

  std::int16_t& active(ClueDirection d) { return d == ClueDirection::kAcross ? acrossActive : downActive; }
  std::int16_t& index(ClueDirection d) { return d == ClueDirection::kAcross ? acrossIndex : downIndex; }
  std::span<std::string> clueTexts(ClueDirection d) {
    if (d == ClueDirection::kAcross) return acrossClueTexts;
    return downClueTexts;
  }
};

CrosswordState& Crossword();

// The clue table of a direction.
constexpr std::span<const CrosswordClue> CluesOf(ClueDirection direction) {
  if (direction == ClueDirection::kAcross) return kAcrossClues;
  return kDownClues;
}

// The direction the play is in: the one active while the other is not; none otherwise.
std::optional<ClueDirection> ActiveDirection();

void LoadClueTexts();
void ClearClueTexts();
// Looks up the current clue of that direction (SelectAcrossClue, SelectDownClue): its number,
// length and start cell; an index outside the table changes nothing.
void SelectClue(ClueDirection direction);

}  // namespace qv
