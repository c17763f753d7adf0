// The crossword page's offer, its play keys, quitting and the advertisement, on the headless
// reading screen.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "charset/cp437.h"
#include "machine/display.h"
#include "services/issue_text.h"
#include "tests/crossword/crossword_session.h"

namespace qv::test {
namespace {

std::string Cp437(std::string_view utf8) { return Utf8ToCp437(utf8).value(); }

// Only the title inside the 36-column top edge differs, so the header shows which direction is
// active.
const std::string kAcrossHeader = Cp437("╔══╦════════╡Across╞═════════════╗  ");
const std::string kDownHeader = Cp437("╔══╦═════════╡Down╞══════════════╗  ");

// A run of empty answer places, as the field shows them before letters are typed.
std::string Squares(int count) { return std::string(static_cast<std::size_t>(count), '\xFE'); }

using CrosswordPlay = CrosswordSession;

struct ClueCase {
  std::string script;
  int across_index;
  int down_index;
  std::string header;
  std::string number;  // columns 46 and 47
  int length;          // answer field places
};

TEST_F(CrosswordPlay, MovesBetweenCluesWrapAndDirectionsKeepTheirClue) {
  // "-" from the first clue wraps to the last (Across 27 = 46, Down 28 = 41), and one step past
  // the last wraps to 1. "]" and "}" toggle direction, and each direction keeps its own index. In
  // the last case, the key ending the solution view moves Down from 1 to 2.
  const ClueCase cases[] = {
      {"P", 1, 0, kAcrossHeader, " 1", 3},
      {"P-", 27, 0, kAcrossHeader, "46", 3},
      {"P-+", 1, 0, kAcrossHeader, " 1", 3},
      {"P" + std::string(27, '+'), 1, 0, kAcrossHeader, " 1", 3},
      {"P]", 1, 1, kDownHeader, " 1", 3},
      {"P]-", 1, 28, kDownHeader, "41", 2},
      {"P]-+", 1, 1, kDownHeader, " 1", 3},
      {"P]" + std::string(28, '+'), 1, 1, kDownHeader, " 1", 3},
      {"P++]]", 3, 1, kAcrossHeader, " 7", 3},
      {"P}]", 1, 1, kAcrossHeader, " 1", 3},
      {"P]++++]]", 1, 5, kDownHeader, " 5", 4},
      {"P++]/+", 3, 2, kDownHeader, " 2", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    RunUntilScriptEnds(c.script);
    const CrosswordState& state = Crossword();
    EXPECT_EQ(state.acrossIndex, c.across_index);
    EXPECT_EQ(state.downIndex, c.down_index);
    EXPECT_EQ(PrintedAt(11, 45, 36), c.header);
    EXPECT_EQ(PrintedAt(12, 46, 2), c.number);
    EXPECT_EQ(PrintedAt(14, 45, 24), "Your Answer (" + std::to_string(c.length) + " letters):");
    EXPECT_EQ(PrintedAt(14, 69, c.length + 1), Squares(c.length) + " ");
    // Every move empties the entry, and the cursor returns to column 69.
    EXPECT_EQ(GetTextCursor(), (TextPosition{14, 69}));
    EXPECT_EQ(state.entry, "");
    EXPECT_EQ(state.entryCount, 0);
  }
}

struct EntryCase {
  std::string script;
  std::string entry;  // as stored
  std::string field;  // what the answer field shows from column 69
  int cursor_column;
};

TEST_F(CrosswordPlay, LettersAndBackspaceKeepTheEntryAndTheFieldAlike) {
  // Letters are stored upper case but shown as typed. Keys past the word's length are dropped.
  // Backspace and 127 remove the last letter and put back a square; on an empty entry they do
  // nothing. Esc, "1", "!" and F1 are ignored.
  const EntryCase cases[] = {
      {"Pxyz", "XYZ", "xyz ", 72},
      {"PxyzW", "XYZ", "xyz ", 72},             // a fourth letter is neither stored nor shown
      {"PxyzW{Backspace}", "XY", "xy\xFE ", 71},  // ... nor counted
      {"P{Backspace}", "", Squares(3) + " ", 69},
      {"Pab{Backspace}", "A", "a\xFE\xFE ", 70},
      {"Pab{#127}", "A", "a\xFE\xFE ", 70},
      {"Pab{Backspace}{Backspace}{Backspace}c", "C", "c\xFE\xFE ", 70},
      {"P{Down}{Del}", "PS", "PS\xFE ", 71},  // 0 + "P" and 0 + "S": the 0 does nothing
      {"Pa{Esc}1!{F1}b", "AB", "ab\xFE ", 71},
      {"Pab+", "", Squares(4) + " ", 69},     // the next clue drops the letters
      {"Pab]", "", Squares(3) + " ", 69},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    RunUntilScriptEnds(c.script);
    const CrosswordState& state = Crossword();
    EXPECT_EQ(state.entry, c.entry);
    EXPECT_EQ(state.entryCount, static_cast<int>(c.entry.size()));
    EXPECT_EQ(PrintedAt(14, 69, static_cast<int>(c.field.size())), c.field);
    // The cursor stands at 69 plus the number of letters entered, e.g. 72 after three.
    EXPECT_EQ(GetTextCursor(), (TextPosition{14, c.cursor_column}));
  }
}

TEST_F(CrosswordPlay, EscInsideThePuzzleChangesNothingOnTheScreen) {
  RunUntilScriptEnds("Pab{Enter}c");
  // Snapshot of every pixel. The second run starts a new session, and all its extra Esc presses
  // must leave exactly this picture.
  const std::vector<std::uint8_t> without = TheDisplay().pixels;
  RunUntilScriptEnds("P{Esc}ab{Esc}{Enter}{Esc}c{Esc}");
  EXPECT_TRUE(TheDisplay().pixels == without);
  EXPECT_EQ(Crossword().entry, "C");
}

struct CellLetter {
  int row;
  int column;
  char shown;
};
struct AcceptCase {
  std::string script;
  std::vector<CellLetter> cells;
};

TEST_F(CrosswordPlay, EnterWritesTheEntryIntoTheWordsCells) {
  // Enter writes only the letters typed and leaves the word's other cells blank. In the last case
  // Down overwrites the shared cell 5/10, X becoming A, while 5/12 keeps Y. Seventeen "+" presses
  // reach 34 Across at 17/10.
  const AcceptCase cases[] = {
      {"Pxyz{Enter}", {{5, 10, 'X'}, {5, 12, 'Y'}, {5, 14, 'Z'}}},
      {"P{Enter}", {{5, 10, ' '}}},
      {"P" + std::string(17, '+') + "abc{Enter}",  // 34 Across, 7 letters
       {{17, 10, 'A'}, {17, 12, 'B'}, {17, 14, 'C'}, {17, 16, ' '}}},
      {"P]ab{Enter}", {{5, 10, 'A'}, {7, 10, 'B'}, {9, 10, ' '}}},
      {"Pxyz{Enter}]abc{Enter}", {{5, 10, 'A'}, {5, 12, 'Y'}, {7, 10, 'B'}, {9, 10, 'C'}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    RunUntilScriptEnds(c.script);
    for (const auto& cell : c.cells) {
      EXPECT_EQ(PrintedCode(cell.row, cell.column), static_cast<std::uint8_t>(cell.shown))
          << cell.row << "/" << cell.column;
    }
    const CrosswordState& state = Crossword();
    EXPECT_EQ(state.entry, "");
    EXPECT_EQ(state.entryCount, 0);
    // The field's length comes from whichever direction is active.
    const int length = state.acrossActive == 1 ? state.currentClue.acrossLength
                                               : state.currentClue.downLength;
    EXPECT_EQ(PrintedAt(14, 69, length), Squares(length)) << "the field is empty again";
    EXPECT_EQ(GetTextCursor(), (TextPosition{14, 69}));
  }
  // The clue stays current after Enter.
  RunUntilScriptEnds("P++abc{Enter}");
  EXPECT_EQ(PrintedAt(12, 46, 2), " 7");
}

TEST_F(CrosswordPlay, OfferTakesPOrPAndAnyOtherKeySkips) {
  // With an empty script the page shows the offer and then waits for a key, so it cannot return.
  Start("");
  EXPECT_FALSE(RunPage());
  EXPECT_EQ(PrintedAt(10, 10, 41), "An ON SCREEN Crossword Puzzle is next....");
  EXPECT_EQ(PrintedAt(11, 10, 34), Cp437("If You Want To Solve It, Press »P«"));
  EXPECT_EQ(PrintedAt(12, 10, 21), "Any Other Key to Skip");
  EXPECT_EQ(GetTextCursor(), (TextPosition{13, 10}));
  EXPECT_EQ(ThePage().currentSection, 2);
  EXPECT_EQ(ThePage().currentPage, 7);
  EXPECT_EQ(PrintedAt(23, 76, 2), " 7");

  // Either case of P starts the puzzle, which then waits for keys once the script is spent.
  for (const char* script : {"P", "p"}) {
    Start(script);
    EXPECT_FALSE(RunPage()) << script << " starts the puzzle, which waits for keys";
    EXPECT_EQ(PrintedAt(14, 45, 11), "Your Answer") << script;
  }
  // Every other key returns from the page, including "0" and "+", which mean quit and next clue
  // inside the puzzle.
  for (const char* script : {"x", "{Esc}", "0", "+"}) {
    Start(script);
    EXPECT_TRUE(RunPage()) << script << " skips to the advertisement";
    EXPECT_EQ(PrintedAt(21, 27, 26), Cp437("» + « Or » - « To Continue")) << script;
  }
}

TEST_F(CrosswordPlay, ZeroQuitsToTheAdvertisementAndEmptiesTheClueTexts) {
  // The trailing 0 quits the puzzle, and the page returns once the advertisement is shown.
  Start("Pabc{Enter}0");
  ASSERT_TRUE(RunPage());
  const CrosswordState& state = Crossword();
  EXPECT_EQ(state.playEnded, 0) << "the play loop's signal is cleared on the way out";
  EXPECT_EQ(State().quitRequested, 0) << "the reader itself goes on";
  EXPECT_EQ(state.acrossActive, 0);
  EXPECT_EQ(state.downActive, 0);
  for (const auto& text : state.acrossClueTexts) EXPECT_EQ(text, "");
  for (const auto& text : state.downClueTexts) EXPECT_EQ(text, "");

  // The board is gone; the shading, the advertisement and the red prompt stand in its place.
  const Display& display = TheDisplay();
  int green = 0;
  for (int y = 40; y <= 306; ++y) {
    // Scans all 640 columns of body rows 40..306.
    for (int x = 0; x < 640; ++x) green += display.Pixel(x, y) == 2;
  }
  EXPECT_EQ(green, 0);
  EXPECT_EQ(PrintedAt(4, 1, 79), std::string(79, '\xB0')) << "the page's shading, then the panel's";
  EXPECT_EQ(PrintedAt(20, 1, 3), std::string(3, '\xB0'));
  const auto ad = IssueLines(IssueRole::kCrosswordAd);
  ASSERT_EQ(ad.size(), 15U);
  // Fifteen 32-column ad lines on rows 5..19 from column 4, with shading in columns 1..3 to their
  // left.
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(PrintedAt(5 + i, 4, 32), ad[static_cast<std::size_t>(i)]) << "row " << 5 + i;
    EXPECT_EQ(PrintedAt(5 + i, 1, 3), std::string(3, '\xB0')) << "row " << 5 + i;
  }
  EXPECT_EQ(PrintedAt(21, 27, 26), Cp437("» + « Or » - « To Continue"));
  // Shading in white, the advertisement in yellow, the prompt in red.
  const auto colours_in = [&display](int row, int column) {
    std::set<int> colours;
    for (int y = 14 * (row - 1); y < 14 * row; ++y) {
      for (int x = 8 * (column - 1); x < 8 * column; ++x) colours.insert(display.Pixel(x, y));
    }
    return colours;
  };
  EXPECT_EQ(colours_in(4, 1), (std::set<int>{0, 15}));
  EXPECT_EQ(colours_in(4, 40), (std::set<int>{0, 14})) << "the panel is drawn in yellow";
  EXPECT_EQ(colours_in(21, 29), (std::set<int>{0, 4}));  // "+"
  const std::string_view headline = ad[1];
  // Column of the headline's first letter, found by skipping its leading spaces.
  const int letter = static_cast<int>(headline.find_first_not_of(' '));
  EXPECT_EQ(colours_in(6, 4 + letter), (std::set<int>{0, 14}));
}

TEST_F(CrosswordPlay, ReplayStartsFromAnEmptyBoardAtTheFirstClues) {
  // The first run ends when 0 quits (returns true); the second run reopens the page on the
  // remaining "P]" and stops when the script runs out.
  Start("P]++++xyz{Enter}0P]");
  ASSERT_TRUE(RunPage());
  ASSERT_FALSE(RunPage());
  const CrosswordState& state = Crossword();
  // "]++++" had chosen 5 Down, whose letters were written at 5/20, 7/20 and 9/20.
  EXPECT_EQ(PrintedCode(5, 20), ' ') << "5 Down's letters are gone";
  EXPECT_EQ(PrintedCode(7, 20), ' ');
  EXPECT_EQ(state.acrossIndex, 1);
  EXPECT_EQ(state.downIndex, 1) << "the first change to Down shows Down clue 1 again";
  EXPECT_EQ(PrintedAt(11, 45, 36), kDownHeader);
  EXPECT_EQ(PrintedAt(12, 46, 2), " 1");
  EXPECT_EQ(PrintedAt(12, 49, 15), IssueLine(IssueRole::kCrosswordDownClues, 0)) << "the clue texts are loaded again";
}

}  // namespace
}  // namespace qv::test
