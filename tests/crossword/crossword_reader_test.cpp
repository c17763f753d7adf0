// Page 7 inside the whole reader: the puzzle owns the keys while it runs, and the reading loop
// takes over again once it is quit.
#include <gtest/gtest.h>

#include <string>

#include "frontends/headless/headless_backend.h"
#include "machine/backend.h"
#include "puzzles/crossword/crossword_data.h"
#include "reader/reader.h"
#include "reader/reader_routines.h"
#include "reader/reader_state.h"
#include "services/machine.h"
#include "tests/support/session.h"

namespace qv {
namespace {

// Title key, help key, then "C" on the index: page 7.
constexpr std::string_view kToPage7 = "xxC";

struct ReaderCase {
  std::string keys;  // after kToPage7
  int page;          // where the reader stands when the script is used up
};

TEST(CrosswordInReader, QuittingThePuzzleHandsTheKeysBackToTheReadingLoop) {
  const ReaderCase cases[] = {
      {"Pab{Enter}{Esc}0+", 8},  // Esc inside the puzzle neither quits it nor the reader
      {"P0-", 6},
      {"x+", 8},                 // the offer skipped
      {"P0+-P+", 7},             // back on page 7 the puzzle runs again and owns "+"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    test::Session session(std::string(kToPage7) + c.keys);
    bool ended_by_script = false;
    try {
      RunReader();
    } catch (const ReaderStop& stop) {
      ended_by_script = stop.kind == ReaderStop::Kind::kScriptUsedUp;
    }
    EXPECT_TRUE(ended_by_script);
    EXPECT_EQ(ThePage().currentPage, c.page);
    EXPECT_EQ(State().quitRequested, 0);
  }
}

}  // namespace
}  // namespace qv
