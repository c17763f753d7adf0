// The KalkoPUZZLE on key scripts: each script starts at the page's offer.
#include <gtest/gtest.h>

#include <array>

#include "puzzles/numbergrid/grid_lines.h"
#include "puzzles/numbergrid/grid_state.h"
#include "puzzles/numbergrid/number_grid.h"
#include "services/issue_text.h"
#include "tests/support/issue_pins.h"
#include <ostream>

#include "tests/support/screen.h"
#include "tests/support/session.h"

namespace qv::test {
namespace {

// Screen place of one hidden cell's digit: the 1-based text row and column that PrintedAt and
// CellAttributes take.
struct CellPlace {
  int row, column;
};
// Entry n is where hidden cell n's digit is printed, so kCell[n] needs no offset. For grid row r
// and column c the place is screen row 5 + 2r and column 7 + 4(c - 1): cell 1 sits at grid row 1,
// column 2 (checked at the end of this file), which gives row 7, column 11.
constexpr std::array<CellPlace, 13> kCell = {{
    {0, 0},  // cells are numbered from 1
    {7, 11}, {7, 19}, {9, 7}, {9, 15}, {9, 23}, {11, 11},
    {11, 19}, {13, 7}, {13, 15}, {13, 23}, {15, 11}, {15, 19},
}};

// What a hidden cell with no answer shows, both in the puzzle and after the solution view is
// removed.
constexpr char kHiddenMark = '\xB0';

// Drawing the framed reading screen first means every script starts at the page's offer, with the
// frame the page expects already on screen.
void ShowNumberGridPage() {
  ShowFramedReadingScreen();
  NumberGridPage();
}

// The result is kScriptUsedUp when the keys run out before the page returns, and kReturned when
// the page ends by itself, as a quit does.
RunEnd PlayScript(Session& session) { return session.Run(ShowNumberGridPage); }

// Takes the one character at cell n's digit. n must lie in 1..12, because kCell is indexed without
// a check.
char CellShows(int n) { return PrintedAt(kCell[n].row, kCell[n].column, 1)[0]; }
// The colours found in cell n's digit. A selected cell compares equal to GlyphIn(12) (light red)
// and an unselected one to GlyphIn(15) (white).
std::set<int> CellColours(int n) { return CellAttributes(kCell[n].row, kCell[n].column); }

class NumberGrid : public ::testing::Test {
 protected:
  // Selection and answers are state that outlives a page run, so each test has to start from a
  // reset or it inherits the previous test's answers.
  void SetUp() override { ResetNumberGridState(); }
};

// "P" takes the offer and then the script ends, so the puzzle is shown with nothing selected and
// cell 1 still white.
TEST_F(NumberGrid, OfferThenPuzzleDisplay) {
  Session session("P");
  ASSERT_EQ(PlayScript(session), RunEnd::kScriptUsedUp);
  EXPECT_EQ(ThePage().currentSection, 2);
  EXPECT_EQ(ThePage().currentPage, 6);
  EXPECT_EQ(PrintedAt(4, 11, 11), "KalkoPUZZLE");
  // The puzzle number comes from the issue's facts. The length of the expected text sets how many
  // columns are compared.
  const std::string number = "PUZZLE #" + std::string(IssueFact(Fact::kPuzzleNumber));
  EXPECT_EQ(PrintedAt(5, 12, static_cast<int>(number.size())), number);
  EXPECT_EQ(PrintedAt(6, 5, 21), "\xC9\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xBB");
  // The exact grid, hidden cells and totals are checked only for the issue build this guard
  // selects.
  if (test::BuiltWithJanuary9()) {  // its grid, hidden cells and totals
    EXPECT_EQ(PrintedAt(5, 12, 9), "PUZZLE #3");
    EXPECT_EQ(PrintedAt(7, 5, 26), "\xBA 5 \xBA \xB0 \xBA 8 \xBA \xB0 \xBA 7 \xBA = 31");
    EXPECT_EQ(PrintedAt(15, 5, 26), "\xBA 8 \xBA \xB0 \xBA 1 \xBA \xB0 \xBA 9 \xBA = 28");
    EXPECT_EQ(PrintedAt(17, 5, 19), " 27  18  26  23  25");
  }
  EXPECT_EQ(PrintedAt(16, 5, 21), "\xC8\xCD\xCD\xCD\xCA\xCD\xCD\xCD\xCA\xCD\xCD\xCD\xCA\xCD\xCD\xCD\xCA\xCD\xCD\xCD\xBC");
  EXPECT_EQ(PrintedAt(19, 2, 16), "Hidden numbers \xB0");
  EXPECT_EQ(CellColours(1), GlyphIn(15));
  EXPECT_EQ(PrintedAt(9, 36, 39), "<SpaceBar> To Select/Skip Hidden Number");
  EXPECT_EQ(PrintedAt(15, 44, 23), "<Q> to Quit KalkoPUZZLE");
  EXPECT_EQ(CellAttributes(15, 45), GlyphIn(12));
  // The notice must be exactly one issue line, printed from row 21, column 24.
  const auto notice = IssueLines(IssueRole::kNumbergridNotice);
  ASSERT_EQ(notice.size(), 1U);
  EXPECT_EQ(PrintedAt(21, 24, notice[0].size()), notice[0]);
}

// One key script and the state it should leave. Cell numbers follow kCell.
struct SelectionCase {
  std::string_view keys;
  int selection;
  int red_cell;    // drawn in light red by the last move; 0 for none
  int white_cell;  // redrawn in white by the last move; 0 for none
};

// Makes gtest name a failing case by its key script instead of dumping the struct's bytes.
void PrintTo(const SelectionCase& c, std::ostream* out) { *out << "\"" << c.keys << "\""; }

class NumberGridSelection : public NumberGrid,
                            public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(NumberGridSelection, SpaceMovesThroughTheHiddenCells) {
  Session session(GetParam().keys);
  ASSERT_EQ(PlayScript(session), RunEnd::kScriptUsedUp);
  EXPECT_EQ(GridState().gridSelection, GetParam().selection);
  if (GetParam().red_cell != 0) {
    EXPECT_EQ(CellColours(GetParam().red_cell), GlyphIn(12));
  }
  if (GetParam().white_cell != 0) {
    EXPECT_EQ(CellColours(GetParam().white_cell), GlyphIn(15));
  }
}

// Worked case "P" plus 13 Spaces: Spaces 1 to 12 step to cell 12, and the 13th wraps to cell 1 and
// whitens cell 12. The first Space from no selection also whitens cell 12, as if it came from the
// last cell.
INSTANTIATE_TEST_SUITE_P(
    Keys, NumberGridSelection,
    ::testing::Values(SelectionCase{"P ", 1, 1, 12},  // the first Space also redraws cell 12
                      SelectionCase{"P  ", 2, 2, 1},
                      SelectionCase{"P            ", 12, 12, 11},
                      SelectionCase{"P             ", 1, 1, 12},  // 12 wraps to 1
                      SelectionCase{"p{Alt+D}", 1, 1, 12},        // Alt+D: 0, then " "
                      // A then Space twice: the second Space moves the selection back on.
                      SelectionCase{"P   A  ", 3, 3, 2},
                      // Other keys do not end the solution view.
                      SelectionCase{"P   Ax{Esc}{F7}Q+  ", 3, 3, 2},
                      // A with nothing selected, Space twice: still nothing; then cell 1.
                      SelectionCase{"PA  ", 0, 0, 0}, SelectionCase{"PA   ", 1, 1, 12},
                      // Keys without meaning change nothing.
                      SelectionCase{"P  x9{Enter}{Up}{F1}", 2, 2, 1}));

// S, s and Delete all need a selection first. Without one, the request appears in red and the
// selection stays 0.
TEST_F(NumberGrid, SolveBeforeSelectingAsksForASelection) {
  for (const std::string_view keys : {"PS", "Ps", "P{Del}"}) {
    Session session(keys);
    ASSERT_EQ(PlayScript(session), RunEnd::kScriptUsedUp) << keys;
    EXPECT_EQ(PrintedAt(17, 40, 37), "You Must First Select A Hidden Number") << keys;
    EXPECT_EQ(CellAttributes(17, 41), GlyphIn(12)) << "the key help's colour";
    EXPECT_EQ(GridState().gridSelection, 0);
  }
}

struct EntryCase {
  std::string_view entry;  // typed after "S", ended by Enter
  int answer;              // 0: refused, the prompt comes back
};

void PrintTo(const EntryCase& c, std::ostream* out) { *out << "\"" << c.entry << "\""; }

class NumberGridEntry : public NumberGrid, public ::testing::WithParamInterface<EntryCase> {};

// Per the cases, an entry is read as a number: text after it ("7x") is ignored and halves go to
// the even neighbour, so 4.5 gives 4 and 5.5 gives 6, while 9.5 becomes 10 and is refused. An
// empty or non-numeric entry, or anything outside 1..9, is refused.
TEST_P(NumberGridEntry, OnlyOneToNineIsTaken) {
  Session session("P S" + std::string(GetParam().entry) + "{Enter}");
  ASSERT_EQ(PlayScript(session), RunEnd::kScriptUsedUp);
  EXPECT_EQ(GridAnswer(1), GetParam().answer);
  // After a refusal the prompt comes back and cell 1 keeps its hidden mark. After an accepted
  // entry the digit replaces the mark and the message line is cleared.
  if (GetParam().answer == 0) {
    EXPECT_EQ(PrintedAt(17, 40, 26), "Enter Your Answer (1 - 9):") << "asked again";
    EXPECT_EQ(CellAttributes(17, 41), GlyphIn(15)) << "white after a selection move";
    EXPECT_EQ(CellShows(1), kHiddenMark);
  } else {
    EXPECT_EQ(CellShows(1), '0' + GetParam().answer);
    EXPECT_EQ(CellColours(1), GlyphIn(12)) << "still selected";
    EXPECT_EQ(PrintedAt(17, 40, 4), "    ") << "message line cleared";
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, NumberGridEntry,
                         ::testing::Values(EntryCase{"0", 0}, EntryCase{"10", 0},
                                           EntryCase{"x", 0}, EntryCase{"", 0},
                                           EntryCase{"-3", 0}, EntryCase{"99999", 0},
                                           EntryCase{"7x", 7}, EntryCase{"4.5", 4},
                                           EntryCase{"5.5", 6}, EntryCase{"9.5", 0},
                                           EntryCase{" 8", 8}, EntryCase{"3e0", 3}));

TEST_F(NumberGrid, RefusedEntriesAskUntilOneToNine) {
  // 0, 9.5 and x are each refused in turn before 6 is taken, so refusals do not leave the prompt.
  Session session("P S0{Enter}9.5{Enter}x{Enter}6{Enter}");
  ASSERT_EQ(PlayScript(session), RunEnd::kScriptUsedUp);
  EXPECT_EQ(GridAnswer(1), 6);
}

TEST_F(NumberGrid, CommaEntryRedoesFromStart) {
  // The comma gives the prompt two values. It answers "Redo from start" on row 19 and reads again,
  // and the retyped 3 is echoed on row 20.
  Session session("P S1,2{Enter}3{Enter}");
  ASSERT_EQ(PlayScript(session), RunEnd::kScriptUsedUp);
  EXPECT_EQ(PrintedAt(19, 1, 15), "Redo from start");
  EXPECT_EQ(PrintedAt(20, 1, 1), "3");
  EXPECT_EQ(GridAnswer(1), 3);
}

TEST_F(NumberGrid, SolutionAfterASpaceThenSolveGoesToTheCellBefore) {
  // Three Spaces select cell 3; A lowers it to 2; the S that ends the wait is read next.
  Session session("P   A S5{Enter}");
  ASSERT_EQ(PlayScript(session), RunEnd::kScriptUsedUp);
  EXPECT_EQ(GridAnswer(2), 5);
  EXPECT_EQ(GridAnswer(3), 0);
  EXPECT_EQ(GridState().gridSelection, 2);
  // Alt+D, F7, Delete act as Space, A and S there too.
  ResetNumberGridState();
  // The same steps as the script above, through scan codes: three Alt+D act as three Spaces, F7 as
  // A, and Delete as S.
  Session scan_codes("P{Alt+D}{Alt+D}{Alt+D}{F7} {Del}5{Enter}");
  ASSERT_EQ(PlayScript(scan_codes), RunEnd::kScriptUsedUp);
  EXPECT_EQ(GridAnswer(2), 5);
}

TEST_F(NumberGrid, SolutionViewAndItsRemoval) {
  // Cell 1 is selected and A opens the solution beside the puzzle. The q that follows does not
  // close it, and the selection is not lowered while it shows.
  Session shown("P Aq");
  ASSERT_EQ(PlayScript(shown), RunEnd::kScriptUsedUp);
  EXPECT_EQ(PrintedAt(4, 44, 11), "KalkoPUZZLE");
  EXPECT_EQ(PrintedAt(5, 46, 8), "Solution");
  if (test::BuiltWithJanuary9()) {  // its solution and totals
    EXPECT_EQ(PrintedAt(7, 38, 26), "\xBA 5 \xBA 2 \xBA 8 \xBA 9 \xBA 7 \xBA = 31");
    EXPECT_EQ(PrintedAt(15, 38, 26), "\xBA 8 \xBA 6 \xBA 1 \xBA 4 \xBA 9 \xBA = 28");
    EXPECT_EQ(PrintedAt(17, 38, 38), " 27  18  26  23  25   <Spacebar> twice");
  }
  EXPECT_EQ(PrintedAt(17, 57, 19), "   <Spacebar> twice");
  EXPECT_EQ(CellAttributes(7, 42), GlyphIn(12));
  EXPECT_EQ(GridState().gridSelection, 1) << "not lowered while the solution shows";

  // A lowercase a opens the view as well. The two Spaces remove it, blanking its rows and bringing
  // back the key help, and the puzzle's hidden mark stays.
  Session removed("P a  ");
  ASSERT_EQ(PlayScript(removed), RunEnd::kScriptUsedUp);
  EXPECT_EQ(PrintedAt(7, 38, 26), std::string(26, ' '));
  EXPECT_EQ(PrintedAt(9, 36, 39), "<SpaceBar> To Select/Skip Hidden Number");
  EXPECT_EQ(PrintedAt(7, 11, 1), std::string(1, kHiddenMark)) << "puzzle untouched";
}

TEST_F(NumberGrid, QuitShowsTheAdvertisement) {
  // Q, q and Page Down each end the page (kReturned). The puzzle area is overwritten with dots and
  // the issue's advertisement is printed.
  for (const std::string_view keys : {"PQ", "Pq", "P{PgDn}"}) {
    Session session(keys);
    ASSERT_EQ(PlayScript(session), RunEnd::kReturned) << keys;
    EXPECT_EQ(PrintedAt(4, 11, 11), std::string(11, '.')) << "puzzle cleared";
    EXPECT_EQ(PrintedAt(20, 35, 19), "\xAF + \xAE For Next Page") << keys;
    const auto ad = IssueLines(IssueRole::kNumbergridAd);
    // Advertisement line i goes to row kAdRows[i], column 20. Rows 8 and 14 are skipped, and lines
    // past the twelfth are not checked.
    constexpr std::array<int, 12> kAdRows = {5, 6, 7, 9, 10, 11, 12, 13, 15, 16, 17, 18};
    for (std::size_t i = 0; i < ad.size() && i < kAdRows.size(); ++i) {
      EXPECT_EQ(PrintedAt(kAdRows[i], 20, ad[i].size()), ad[i]) << i;
    }
  }
}

struct ReplayCase {
  std::string_view keys;
  char cell_1_shows;
  int selection;
};

TEST_F(NumberGrid, AnswersComeBackWhenPlayedAgain) {
  // Answer cell 1, leave (0 + "Q" of Page Down), play again.
  for (const ReplayCase& c : {ReplayCase{"P S4{Enter}{PgDn}P", kHiddenMark, 0},
                              ReplayCase{"P S4{Enter}{PgDn}P ", '4', 1},
                              ReplayCase{"P S4{Enter}qp            ", '4', 12}}) {
    // Reset once per case only: inside the lambda the page runs twice in one session, first until
    // it is left and then again. The check in between shows that leaving clears the selection
    // while answer 4 survives. The answer stays hidden until Spaces select cell 1, or step past it
    // to cell 12.
    ResetNumberGridState();
    Session session(c.keys);
    ASSERT_EQ(session.Run([] {
      ShowNumberGridPage();
      EXPECT_EQ(GridState().gridSelection, 0) << "nothing selected after leaving";
      NumberGridPage();
    }), RunEnd::kScriptUsedUp) << c.keys;
    EXPECT_EQ(GridAnswer(1), 4) << c.keys;
    EXPECT_EQ(CellShows(1), c.cell_1_shows) << c.keys;
    EXPECT_EQ(GridState().gridSelection, c.selection) << c.keys;
  }
}

struct OfferCase {
  std::string_view keys;  // after the title, help and index keys choosing entry B
  int page;
};

// "xx" passes the title and help and "B" picks the entry, so c.keys meets the offer. One key other
// than P declines it and leaves page 6. A second key reaches the reader's loop, so "++" reaches
// page 7 and F5's "?" gives page 0. The puzzle never starts, so the selection stays 0.
TEST(NumberGridOffer, OtherKeysOnlySkip) {
  for (const OfferCase& c : {OfferCase{"+", 6}, OfferCase{"{Esc}", 6}, OfferCase{"x", 6},
                             OfferCase{"++", 7},  // the second "+" reaches the loop
                             OfferCase{"{F5}", 0}}) {  // F5's "?" reaches the loop
    Session session("xxB" + std::string(c.keys));
    ASSERT_EQ(session.RunWholeReader(), RunEnd::kScriptUsedUp) << c.keys;
    EXPECT_EQ(ThePage().currentPage, c.page) << c.keys;
    EXPECT_EQ(State().quitRequested, 0) << c.keys;
    EXPECT_EQ(GridState().gridSelection, 0) << c.keys;
  }
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// The place the screen's words give each hidden cell is a hidden mark of the puzzle as drawn.
TEST(HiddenCellPlace, EveryHiddenCellNamesAHiddenMarkOfThePuzzle) {
  // The lines object must outlive every view that Puzzle() hands out.
  const NumberGridLines lines;  // the puzzle's lines are views into it
  for (int n = 1; n <= kHiddenCellCount; ++n) {
    const GridCellPlace place = HiddenCellPlace(n);
    ASSERT_GE(place.row, 1) << "cell " << n;
    ASSERT_LE(place.row, 5) << "cell " << n;
    ASSERT_GE(place.column, 1) << "cell " << n;
    ASSERT_LE(place.column, 5) << "cell " << n;
    const std::string_view line = lines.Puzzle()[static_cast<std::size_t>(2 * place.row - 1)];
    EXPECT_EQ(line[static_cast<std::size_t>(2 + 4 * (place.column - 1))], kHiddenMark) << "cell " << n;
  }
  // Cell 1 is at grid row 1, column 2, written here as 12.
  EXPECT_EQ(HiddenCellPlace(1).row * 10 + HiddenCellPlace(1).column, 12);
  // Numbers outside 1..kHiddenCellCount give a place with 0 in it.
  EXPECT_EQ(HiddenCellPlace(0).row, 0);
  EXPECT_EQ(HiddenCellPlace(kHiddenCellCount + 1).column, 0);
}

}  // namespace
}  // namespace qv::test
