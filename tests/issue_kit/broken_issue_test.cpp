// The issue check on a broken issue: January 9 with the files of broken_issue/ laid over it (and
// S5 taken away) gets every message an editor needs, each at its file and line, all in one run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "check.h"
#include "tests/support/scratch_directory.h"

namespace qv::issue {
namespace {

namespace fs = std::filesystem;

// Built once, on first use, and shared by every parameterised test and the count test. The sample
// issue is copied into a scratch folder, the broken files are laid over it, S5 is deleted, and
// CheckIssue runs once. Each problem is described relative to the name "issue". The messages are
// plain strings, so they outlive the scratch folder, which is removed when the lambda returns.
const std::vector<std::string>& BrokenIssueMessages() {
  static const std::vector<std::string> messages = [] {
    const test::ScratchDirectory scratch("qv-broken-issue");
    const fs::path issue = scratch.path() / "issue";
    fs::copy(QV_SOURCE_DIR "/issues/1995-01-09", issue, fs::copy_options::recursive);
    fs::copy(QV_TEST_DATA_DIR "/issue_kit/broken_issue", issue,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove(issue / "S5");
    std::vector<std::string> described;
    // Every problem the one run finds is kept, so a single run must report all faults rather than
    // stop at the first.
    for (const auto& problem : CheckIssue(issue, "/usr/share/dict/words").problems) {
      described.push_back(problem.Describe("issue"));
    }
    return described;
  }();
  return messages;
}

struct Expected {
  const char* name;
  // The column marks the first character past what fits. Bar-delimited text files start their text
  // in column 2, so a field holding 29 puts the fault in column 31.
  const char* message;  // the whole message, "file:line:column: what — what fits"
};

class BrokenIssue : public testing::TestWithParam<Expected> {};

// Each expected message must appear whole, somewhere in the list; order is not checked. On failure
// the full list is printed.
TEST_P(BrokenIssue, GetsItsMessage) {
  const auto& messages = BrokenIssueMessages();
  EXPECT_NE(std::find(messages.begin(), messages.end(), GetParam().message), messages.end())
      << "the check said:\n" << testing::PrintToString(messages);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenIssue,
    testing::Values(
        Expected{"story_line_too_long",
                 "issue/S3:5:40: line 5 is 64 characters \u2014 the story column holds 39; break the line"},
        Expected{"story_page_too_long",
                 "issue/S7:18:1: the page has 22 lines \u2014 a story page holds 17 lines; carry the rest to the next page"},
        Expected{"story_page_missing",
                 "issue/S5:1:1: the story page is missing or cannot be read \u2014 the story has 12 pages, S1 to S12, "
                 "each a file of this name"},
        Expected{"story_glyph_the_pc_lacks",
                 "issue/S9:2:16: \"\u2014\" has no glyph on the PC's screen \u2014 write the story in UTF-8 or code page "
                 "437, letters and the PC's glyphs only"},
        Expected{"story_ctrl_z",
                 "issue/S10:2:5: a Ctrl-Z ends the page for the reader; nothing after it is shown \u2014 write the story "
                 "in UTF-8 or code page 437, letters and the PC's glyphs only"},
        Expected{"clue_longer_than_its_field",
                 "issue/text/crossword_across_clues.txt:4:31: line 1 is 38 characters \u2014 the crossword's clue field "
                 "holds 29 on this line"},
        Expected{"too_few_clues",
                 "issue/text/crossword_across_clues.txt:1:1: 26 lines; the place would show 1 empty \u2014 the "
                 "crossword's clue field shows exactly 27 lines"},
        Expected{"a_clue_that_would_be_dropped",
                 "issue/text/crossword_down_clues.txt:59:1: 29 lines; line 29 and after are not shown \u2014 the "
                 "crossword's clue field holds 28 lines"},
        Expected{"street_overflows_the_closing_box",
                 "issue/text/closing_contact.txt:7:36: line 5 is 58 characters, with {street} = \"1207 Long Meadowbrook "
                 "Crescent East\", {city} = \"Fernmouth, ON P0H 1U0\" \u2014 the closing screen's box holds 34 on this line"},
        Expected{"street_wraps_the_letters_address_line",
                 "issue/text/letter_submission.txt:2:81: line 1 is 103 characters, with {email} = \"nell@quorvane.com\", "
                 "{street} = \"1207 Long Meadowbrook Crescent East\", {city} = \"Fernmouth, ON P0H 1U0\" \u2014 the line "
                 "under the letter holds 79 on this line"},
        Expected{"longer_date_shifts_the_frame_title",
                 "issue/text/frame_title.txt:3:54: line 1 is 64 characters, with {title} = \"The Quorvane\", {date} = "
                 "\"Wednesday, January 11, 1995\" \u2014 the frame's title line holds 52 on this line"},
        Expected{"story_title_too_long_for_the_index",
                 "issue/facts.txt:17:1: the story's index entry \"- More Than A Suntan In The Snow (Short Story)\" is 46 "
                 "characters \u2014 the index entry holds 35; the title at most 19"},
        Expected{"editorial_lines_19_and_20",
                 "issue/text/editorial.txt:22:1: 20 lines; line 19 and after are not shown \u2014 the editorial holds 18 "
                 "lines"},
        Expected{"preview_line_out_of_its_box",
                 "issue/text/preview_box.txt:5:50: line 3 is 65 characters \u2014 the preview's box holds 48 on this line"},
        Expected{"a_text_no_place_shows",
                 "issue/text/sidebar.txt:1:1: no place on the screen shows this file \u2014 the texts are the files named "
                 "in the issue's guide (issues/README.md)"},
        Expected{"letter_on_a_blocked_square",
                 "issue/crossword_fill.txt:4:4: a letter on a blocked square \u2014 this square of the crossword's grid is "
                 "blocked: write \".\""},
        Expected{"number_grid_rule",
                 "issue/numbergrid.txt:2:1: row 1 has 5 twice \u2014 each digit stands once in its row, as the puzzle's "
                 "rule says"}),
    [](const testing::TestParamInfo<Expected>& info) { return std::string(info.param.name); });

// Seventeen listed messages plus the masthead's make 18, and the exact count rules out any further
// message from the check.
TEST(BrokenIssueCheck, FailsAndSaysNothingElse) {
  const auto& messages = BrokenIssueMessages();
  // Every message above, and the one the shifted masthead gets from the longer date too.
  EXPECT_EQ(messages.size(), 18u) << testing::PrintToString(messages);
}

}  // namespace
}  // namespace qv::issue
