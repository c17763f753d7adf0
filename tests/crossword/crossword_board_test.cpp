// The crossword board, the clue display and the solution view on the headless reading screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "charset/cp437.h"
#include "machine/colours.h"
#include "machine/display.h"
#include "services/issue_text.h"
#include "tests/crossword/crossword_session.h"

namespace qv::test {
namespace {

// Value the display keeps where nothing is drawn; the stroke check below expects it on the open
// side of a stroke.
constexpr std::uint8_t kBackground = 0;
constexpr std::uint8_t kSolidSquare = 0xFE;  // "■"

// Inclusive pixel bounds of a screen area; every count and scan below includes both edges.
struct CellBox {
  int left_px, top_px, right_px, bottom_px;
};
// Maps a 1-based text row and column to its 8×14 pixel character cell, inclusive. For example,
// cell 5/10 gives x 72..79 and y 56..69, which is where the "1" foot is probed later.
CellBox BoxOf(int row, int column) {
  return {8 * (column - 1), 14 * (row - 1), 8 * column - 1, 14 * row - 1};
}

// Text row and column of each of the 36 blocked grid cells. Grid cells sit on odd rows 5..21 and
// even columns 10..40; the odd columns and even rows between them hold the strokes.
const std::vector<std::pair<int, int>> kBlockedCells = {
    {5, 16},  {5, 26},  {5, 34},  {7, 16},  {7, 24},  {7, 34},  {9, 22},  {9, 24},  {9, 26},
    {11, 10}, {11, 18}, {11, 32}, {11, 40}, {13, 10}, {13, 12}, {13, 16}, {13, 18}, {13, 20},
    {13, 30}, {13, 32}, {13, 34}, {13, 38}, {13, 40}, {15, 10}, {15, 18}, {15, 32}, {15, 40},
    {17, 24}, {17, 26}, {17, 28}, {19, 16}, {19, 26}, {19, 34}, {21, 16}, {21, 24}, {21, 34},
};

// Linear search in the small table; the pair compares row first, then column.
bool Blocked(int row, int column) {
  return std::find(kBlockedCells.begin(), kBlockedCells.end(), std::pair{row, column}) !=
         kBlockedCells.end();
}

int CountIn(const CellBox& box, std::uint8_t attribute) {
  return CountPixels(attribute, box.left_px, box.top_px, box.right_px, box.bottom_px);
}

// The page body spans pixel rows 40..306 across the full 640-pixel width.
int CountInBody(std::uint8_t attribute) { return CountIn({0, 40, 639, 306}, attribute); }

using CrosswordBoard = CrosswordSession;

TEST_F(CrosswordBoard, BlockedRegionsAreFilledUpToTheStrokesAndNoFurther) {
  RunUntilScriptEnds("P");
  // Steps of 2 visit only grid cells: each blocked cell must be fully green (112 pixels) and each
  // open cell must have no green at all.
  for (int row = 5; row <= 21; row += 2) {
    for (int column = 10; column <= 40; column += 2) {
      const CellBox box = BoxOf(row, column);
      if (Blocked(row, column)) {
        EXPECT_EQ(CountIn(box, kGreen), 8 * 14) << "blocked cell " << row << "/" << column;
      } else {
        EXPECT_EQ(CountIn(box, kGreen), 0) << "open cell " << row << "/" << column;
      }
    }
  }
  // Between two blocked cells of one region there is no stroke: the fill runs through; beside
  // an open cell it stops at the stroke, whose far side keeps the background.
  EXPECT_EQ(CountIn(BoxOf(6, 16), kGreen), 8 * 14);   // 5/16 over 7/16
  // Column 23 lies between two blocked cells, so the stroke position there is filled like a cell.
  EXPECT_EQ(CountIn(BoxOf(9, 23), kGreen), 8 * 14);   // 9/22 beside 9/24
  // BoxOf(5, 15) spans x 112..119. Its right pixel column borders blocked 5/16 and is filled,
  // while its left column borders open 5/14 and stays background; y 60 falls inside row 5
  // (56..69).
  const CellBox stroke = BoxOf(5, 15);                // "│" between 5/14 and 5/16
  EXPECT_EQ(TheDisplay().Pixel(stroke.right_px, 60), kGreen);
  EXPECT_EQ(TheDisplay().Pixel(stroke.left_px, 60), kBackground);
  // Nothing outside the board's columns is green.
  EXPECT_EQ(CountIn({8 * 41, 40, 639, 306}, kGreen), 0);
}

struct NumberPlace {
  int number;
  int cell_row;
  int cell_column;
  // Expected x of the number's first white pixel. This can sit left of the cell edge when the
  // number has two digits.
  int first_px;  // leftmost pixel column of the number
};

TEST_F(CrosswordBoard, ClueNumbersStandOnTheTopPixelRowOfTheirCells) {
  RunUntilScriptEnds("P");
  // Cell left edges are 72, 104, 168 and 232, so the expected starts are 0, +1, -1 and -3 pixels
  // from the edge.
  const NumberPlace places[] = {{1, 5, 10, 72}, {3, 5, 14, 105}, {6, 5, 22, 167}, {31, 15, 30, 229}};
  for (const auto& place : places) {
    SCOPED_TRACE("number " + std::to_string(place.number));
    const CellBox cell = BoxOf(place.cell_row, place.cell_column);
    // The number's lowest row is the cell's own top pixel row; the rest of the digits stand in the
    // grid-line rows above.
    const int baseline_px = cell.top_px;
    // The digits take the baseline row and the six rows above it.
    const CellBox around{cell.left_px - 4, baseline_px - 8, cell.right_px + 8, baseline_px + 1};
    int leftmost = -1;
    int top = -1;
    int bottom = -1;
    // Row-major scan: top takes the first white row found, bottom the last, and leftmost the
    // smallest x over all rows.
    for (int y = around.top_px; y <= around.bottom_px; ++y) {
      for (int x = around.left_px; x <= around.right_px; ++x) {
        if (TheDisplay().Pixel(x, y) != kWhite) continue;
        if (leftmost < 0 || x < leftmost) leftmost = x;
        if (top < 0) top = y;
        bottom = y;
      }
    }
    EXPECT_EQ(leftmost, place.first_px);
    EXPECT_EQ(top, baseline_px - 6);
    EXPECT_EQ(bottom, baseline_px);
  }
  // White pixels in the whole body must all fall within x 64..327, the board's columns 9..41.
  EXPECT_EQ(CountInBody(kWhite), CountIn({64, 40, 8 * 41 - 1, 306}, kWhite))
      << "numbers are drawn on the board only";
}

TEST_F(CrosswordBoard, EveryClueNumberBeginsAtItsStartCell) {
  RunUntilScriptEnds("P");
  std::map<std::pair<int, int>, int> starts;
  // Across and Down clues starting on the same cell share one key, so 46 distinct start cells
  // remain.
  for (const auto& clue : kAcrossClues) starts[{clue.row, clue.column}] = clue.number;
  for (const auto& clue : kDownClues) starts[{clue.row, clue.column}] = clue.number;
  ASSERT_EQ(starts.size(), 46U);
  // Tells whether pixel column x has white in any of the seven digit rows ending at the baseline.
  const auto white_in_column = [](int x, int baseline_px) {
    for (int y = baseline_px - 6; y <= baseline_px; ++y) {
      if (TheDisplay().Pixel(x, y) == kWhite) return true;
    }
    return false;
  };
  for (const auto& [cell, number] : starts) {
    const CellBox box = BoxOf(cell.first, cell.second);
    int first = -1;
    // Takes the first column from 4 left of the cell edge to 1 right that holds white. If there is
    // none, first stays -1 and fails the lower bound.
    for (int x = box.left_px - 4; x <= box.left_px + 1 && first < 0; ++x) {
      if (white_in_column(x, box.top_px)) first = x;
    }
    // Between 3 pixels left and 1 pixel right of the cell's left edge.
    EXPECT_GE(first, box.left_px - 3) << "number " << number;
    EXPECT_LE(first, box.left_px + 1) << "number " << number;
  }
}

TEST_F(CrosswordBoard, WritingIntoANumberedCellRemovesOnlyTheNumbersBaseline) {
  RunUntilScriptEnds("P");
  // Pixel 72/56 is the cell's top-left pixel, on the baseline; 73/50 is six rows higher, above the
  // cell.
  ASSERT_EQ(TheDisplay().Pixel(72, 56), kWhite);  // "1" foot, in the first row of cell 5/10
  ASSERT_EQ(TheDisplay().Pixel(73, 50), kWhite);  // its top, in the grid-line row above

  // Entering "a" for 1 Across prints A in 5/10. After that no white remains anywhere in the cell,
  // while the digit's part above the cell is left untouched.
  RunUntilScriptEnds("Pa{Enter}");
  EXPECT_EQ(PrintedCode(5, 10), 'A');
  EXPECT_EQ(CountIn(BoxOf(5, 10), kWhite), 0);
  EXPECT_EQ(TheDisplay().Pixel(73, 50), kWhite);
}

TEST_F(CrosswordBoard, PanelShowsTheKeyHelpClueBoxAndSupportBlock) {
  RunUntilScriptEnds("P");
  // Converts UTF-8 literals into the code page the screen stores, so they can be compared byte for
  // byte with printed text.
  const auto cp437 = [](std::string_view utf8) { return Utf8ToCp437(utf8).value(); };
  EXPECT_EQ(PrintedAt(4, 45, 33), cp437("Type In Your Answer, Then » <─┘ «"));
  EXPECT_EQ(PrintedAt(5, 45, 35), cp437("If You Make An Error, Re-Type It<─┘"));
  EXPECT_EQ(PrintedAt(8, 45, 33), cp437("To Toggle Across/Down, » ] or } «"));
  EXPECT_EQ(PrintedAt(10, 45, 33), cp437("      To Quit, » 0 (Zero) «      "));
  EXPECT_EQ(PrintedAt(13, 45, 36), cp437("╚══╩═════════════════════════════╝  "));
  EXPECT_EQ(PrintedAt(15, 45, 35), std::string(35, '\xB2'));
  EXPECT_EQ(PrintedAt(21, 45, 35), cp437("▓▓▓▓▓Is At The End When You Exit▓▓▓"));
  EXPECT_EQ(PrintedAt(22, 45, 35), std::string(35, '\xB2'));
  // The first 15 characters of the first Across clue text stand in the clue field, from column 49.
  EXPECT_EQ(PrintedAt(12, 49, 15), IssueLine(IssueRole::kCrosswordAcrossClues, 0));
}

TEST_F(CrosswordBoard, LongestClueFillsItsFieldAndTheNextClueClearsIt) {
  // Down index 22 (32 Down) has the longest text, 28 characters.
  RunUntilScriptEnds("P]" + std::string(21, '+'));
  const std::string longest(IssueLine(IssueRole::kCrosswordDownClues, 21));
  ASSERT_EQ(longest.size(), 28U);
  // Number in columns 46–47 and text in columns 49..76; column 77 stays blank and 78 is the box's
  // right edge.
  EXPECT_EQ(PrintedAt(12, 46, 2), "32");
  EXPECT_EQ(PrintedAt(12, 49, 28), longest);
  EXPECT_EQ(PrintedCode(12, 77), ' ');
  EXPECT_EQ(PrintedCode(12, 78), 0xBA);  // "║"

  // One more "+" gives index 23. Its shorter text is padded to 29 columns, so the tail of the
  // previous clue must have been overwritten with spaces.
  RunUntilScriptEnds("P]" + std::string(22, '+'));
  const std::string next(IssueLine(IssueRole::kCrosswordDownClues, 22));
  EXPECT_EQ(PrintedAt(12, 46, 2), "33");
  EXPECT_EQ(PrintedAt(12, 49, 29), next + std::string(29 - next.size(), ' '));
}

TEST_F(CrosswordBoard, LongestAnswerFieldEndsInColumn77) {
  // "P]++" reaches Down index 3 and nine "+" presses reach index 10. Their 9 places fill columns
  // 69..77.
  for (const char* script : {"P]++", "P]+++++++++"}) {  // Down indices 3 and 10, 9 letters
    RunUntilScriptEnds(script);
    SCOPED_TRACE(script);
    EXPECT_EQ(PrintedAt(14, 45, 24), "Your Answer (9 letters):");
    EXPECT_EQ(PrintedAt(14, 69, 9), std::string(9, static_cast<char>(kSolidSquare)));
    EXPECT_EQ(PrintedCode(14, 78), ' ');
    // After a clue is selected, the cursor waits on the first answer place.
    EXPECT_EQ(GetTextCursor(), (TextPosition{14, 69}));
  }
  RunUntilScriptEnds("P");
  // Numbers are right-aligned in two columns, so 1 shows as " 1".
  EXPECT_EQ(PrintedAt(12, 46, 2), " 1");
  EXPECT_EQ(PrintedAt(14, 45, 28), "Your Answer (3 letters):\xFE\xFE\xFE ");
}

TEST_F(CrosswordBoard, SolutionViewShowsThePictureBesideTheBoard) {
  // "ab" is entered into 1 Across, then "/" opens the solution view.
  RunUntilScriptEnds("Pab{Enter}/");  // the script ends while the view waits for a key
  // The 19 solution lines cover text rows 4..22, each starting at column 45.
  for (int row = 4; row <= 22; ++row) {
    const std::string line(SolutionLines()[static_cast<std::size_t>(row - 4)]);
    EXPECT_EQ(PrintedAt(row, 45, static_cast<int>(line.size())), line) << "row " << row;
  }
  // The solution grid sits 36 columns right of the board, so board cell 5/16 appears at 5/52 and
  // 13/10 at 13/46. Board cell 13/14 is open, so 13/50 has no fill.
  EXPECT_EQ(CountIn(BoxOf(5, 52), kLightRed), 8 * 14);  // 5/16 of the solution grid
  EXPECT_EQ(CountIn(BoxOf(13, 46), kLightRed), 8 * 14);  // region 5 of the solution grid
  EXPECT_EQ(CountIn(BoxOf(13, 50), kLightRed), 0) << "the G of 3 Down";
  // From column 45 (x 352) on, nothing is green: the solution grid fills in light red.
  EXPECT_EQ(CountIn({8 * 44, 40, 639, 306}, kGreen), 0);
  EXPECT_EQ(PrintedCode(5, 10), 'A') << "the board keeps its entries";
  EXPECT_EQ(CountIn(BoxOf(5, 16), kGreen), 8 * 14);
}

TEST_F(CrosswordBoard, KeyEndingTheSolutionViewIsHandledByThePlay) {
  // The "+" that closes the view is also acted on as the next-clue key, moving Across index 1 to 2
  // (clue 4).
  RunUntilScriptEnds("P/+");
  EXPECT_EQ(CountInBody(kLightRed), 0);
  // The panel's support block is drawn again where the view stood.
  EXPECT_EQ(PrintedAt(16, 59, 7), "SUPPORT");
  EXPECT_EQ(PrintedAt(12, 46, 2), " 4") << "+ moved on to the next Across clue";
  EXPECT_EQ(Crossword().acrossIndex, 2);

  // Per the note on the script, the "0" from F5 is taken as a prefix together with "?". The "q"
  // that follows is stored upper case and shown as typed.
  RunUntilScriptEnds("P++{F5}q");  // F5 arrives as 0 and "?"
  EXPECT_EQ(CountInBody(kLightRed), 0);
  EXPECT_EQ(PrintedAt(12, 46, 2), " 7") << "the current clue is shown again";
  EXPECT_EQ(Crossword().entry, "Q");
  EXPECT_EQ(PrintedAt(14, 69, 3), "q\xFE\xFE");
  // While the solution view is up, row 7 column 79 holds the first prompt letter; a blank there
  // shows the view's text was cleared.
  EXPECT_EQ(PrintedCode(7, 79), ' ');
}

}  // namespace
}  // namespace qv::test
