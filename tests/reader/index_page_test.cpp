// The index page: what it shows, which keys choose, and the first-visit rule.
#include <gtest/gtest.h>

#include <ostream>

#include "machine/display.h"
#include "tests/support/issue_pins.h"
#include "tests/support/screen.h"
#include "tests/support/session.h"

namespace qv::test {
namespace {

// A later visit: the index only sets the page, the reading loop shows it.
void ShowLaterIndexVisit() {
  // Page 5 and section 1 are nonzero so the tests can see the index overwrite both; the frame is
  // drawn first so the status fields exist for the numbers.
  ShowFramedReadingScreen();
  ThePage().currentPage = 5;
  ThePage().currentSection = 1;
  // indexSeen 1 makes this a later visit, so ShowIndexPage only records the choice and returns
  // instead of showing the chosen page.
  State().indexSeen = 1;
  ShowIndexPage();
}

// keys is the key script; page and quit are the currentPage and quitRequested expected once the
// index returns.
struct IndexKeyCase {
  std::string_view keys;
  int page;
  int quit;
};

// Lets gtest name a failing case by its key script instead of printing the struct's bytes.
void PrintTo(const IndexKeyCase& c, std::ostream* out) { *out << "\"" << c.keys << "\""; }

class ReaderIndexKeys : public ::testing::TestWithParam<IndexKeyCase> {};

// Every case ends with a valid key, so the routine returns; the section is always reset to 0 and
// indexSeen is left at 1.
TEST_P(ReaderIndexKeys, ChooseAnEntryOrQuit) {
  Session session(GetParam().keys);
  EXPECT_EQ(session.Run(ShowLaterIndexVisit), RunEnd::kReturned);
  EXPECT_EQ(ThePage().currentPage, GetParam().page);
  EXPECT_EQ(ThePage().currentSection, 0);
  EXPECT_EQ(State().quitRequested, GetParam().quit);
  EXPECT_EQ(State().indexSeen, 1);
}

// Letters choose in either case, A to page 1, B to 6, C to 7, D to 8; Esc leaves the page at 0 and
// sets quit. In "eZ9+-?/{Enter}{Up}{F1} c" every key before the final "c" is ignored, so the page
// ends as 7.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReaderIndexKeys,
    ::testing::Values(IndexKeyCase{"A", 1, 0}, IndexKeyCase{"b", 6, 0}, IndexKeyCase{"C", 7, 0},
                      IndexKeyCase{"d", 8, 0},
                      // F7..F10 arrive as 0 (ignored) and then "A".."D".
                      IndexKeyCase{"{F7}", 1, 0}, IndexKeyCase{"{F8}", 6, 0},
                      IndexKeyCase{"{F9}", 7, 0}, IndexKeyCase{"{F10}", 8, 0},
                      IndexKeyCase{"{Esc}", 0, 1},
                      // Anything else is ignored until a valid key arrives.
                      IndexKeyCase{"eZ9+-?/{Enter}{Up}{F1} c", 7, 0},
                      IndexKeyCase{"x{F6}{Esc}", 0, 1}));

// The script runs out at the wait, yet the page is already 0: the index clears the 5 set by
// ShowLaterIndexVisit before it reads a key.
TEST(ReaderIndex, InvalidKeysLeaveEverythingAsItIs) {
  Session session("E5+{Enter}");
  EXPECT_EQ(session.Run(ShowLaterIndexVisit), RunEnd::kScriptUsedUp);
  EXPECT_EQ(ThePage().currentPage, 0);
  EXPECT_EQ(State().quitRequested, 0);
  EXPECT_EQ(State().indexSeen, 1) << "still set from before";
  // Column 54 is just past the 14-character prompt that starts at column 40, where a typed key
  // would appear.
  EXPECT_EQ(PrintedAt(20, 54, 1), ".") << "nothing echoed";
}

// With an empty script the index draws everything and stops at its wait; both status fields read "
// 0" because the page and section were zeroed and their numbers redrawn.
TEST(ReaderIndex, ShowsZerosTheEntriesAndTheBook) {
  Session session("");
  EXPECT_EQ(session.Run(ShowLaterIndexVisit), RunEnd::kScriptUsedUp);
  EXPECT_EQ(PrintedAt(23, 12, 2), " 0");
  EXPECT_EQ(PrintedAt(23, 76, 2), " 0");
  EXPECT_EQ(TheDisplay().ega_palette[0], 9);
  EXPECT_EQ(PrintedAt(7, 6, 11), " I N D E X ");
  // Column 6 is the title's leading blank, so column 7 holds the "I", drawn in colour 13.
  EXPECT_EQ(CellAttributes(7, 7), GlyphIn(13));
  EXPECT_EQ(PrintedAt(7, 40, 28), " Please Choose a            ");
  EXPECT_EQ(PrintedAt(8, 40, 28), " Highlighted Section-Letter ");
  EXPECT_EQ(CellAttributes(8, 41), GlyphIn(6));
  EXPECT_EQ(PrintedAt(10, 40, 38), " A - Editorial                        ");
  EXPECT_EQ(PrintedAt(11, 40, 38), " B - Crossnumber Puzzle (On Screen)   ");
  EXPECT_EQ(PrintedAt(12, 40, 38), " C - On Screen Crossword Puzzle       ");
  EXPECT_EQ(PrintedAt(13, 40, 5), " D - ");
  EXPECT_EQ(CellAttributes(13, 41), GlyphIn(6)) << "letter cell";
  EXPECT_EQ(CellAttributes(13, 43), GlyphIn(15)) << "label";
  // Entry D's label and its two rating lines differ by issue, so they are checked only for the
  // issue this pin names.
  if (test::BuiltWithJanuary9()) {  // its story and rating
    EXPECT_EQ(PrintedAt(13, 40, 38), " D - More Than A Suntan (Short Story) ");
    EXPECT_EQ(PrintedAt(14, 40, 35), "        Adult Subject Matter       ");
    EXPECT_EQ(PrintedAt(15, 40, 35), "   Double entendre/Some slang/PG   ");
    EXPECT_EQ(CellAttributes(15, 44), GlyphIn(15));  // a letter of the rating: white
  }
  EXPECT_EQ(PrintedAt(20, 40, 14), " Your Choice: ");
}

struct FirstVisitCase {
  std::string_view key;
  int section, page;
  std::string_view shown_section, shown_page;
};

TEST(ReaderIndex, FirstVisitShowsTheChosenPageItself) {
  // The section shown is the one the page sets. B and C lead to pages that then wait for
  // their offer's key.
  for (const FirstVisitCase& c :
       {FirstVisitCase{"a", 1, 1, " 1", " 1"}, FirstVisitCase{"B", 2, 6, " 2", " 6"},
        FirstVisitCase{"C", 2, 7, " 2", " 7"}, FirstVisitCase{"{F10}", 3, 8, " 3", " 8"}}) {
    // indexSeen 0 makes this a first visit, on which the index shows the chosen page itself; that
    // page then sets its own section, which is why B and C give section 2 although the index sets
    // 0.
    Session session(c.key);
    EXPECT_NE(session.Run([] {
      ShowFramedReadingScreen();
      State().indexSeen = 0;
      ShowIndexPage();
    }), RunEnd::kExited) << c.key;
    EXPECT_EQ(ThePage().currentPage, c.page) << c.key;
    EXPECT_EQ(ThePage().currentSection, c.section) << c.key;
    EXPECT_EQ(PrintedAt(23, 12, 2), c.shown_section) << c.key;
    EXPECT_EQ(PrintedAt(23, 76, 2), c.shown_page) << c.key;
  }
}

// On a later visit, B sets page 6 but the status field still reads " 0", because only the reading
// loop shows the page.
TEST(ReaderIndex, LaterVisitLeavesThePageToTheLoop) {
  Session session("B");
  EXPECT_EQ(session.Run(ShowLaterIndexVisit), RunEnd::kReturned);
  EXPECT_EQ(ThePage().currentPage, 6);
  EXPECT_EQ(PrintedAt(23, 76, 2), " 0") << "page 6 not shown yet";
}

}  // namespace
}  // namespace qv::test
