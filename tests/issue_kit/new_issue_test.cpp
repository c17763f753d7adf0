// quorvane-issue new: the next week's dates, and a new folder that differs from the last issue
// only where the week moves on and where each file is told its limits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "check.h"
#include "new_issue.h"
#include "tests/support/scratch_directory.h"

namespace qv::issue {
namespace {

namespace fs = std::filesystem;

// One row per date. The expected deadline falls on the Thursday three days after the next issue's
// date.
struct DateCase {
  const char* name;
  const char* issue_date;
  const char* next_date;
  const char* survey_deadline;  // of the next issue
};

class NextWeek : public testing::TestWithParam<DateCase> {};

// `SurveyDeadline` is given the expected next date, not what `NextWeeksDate` returned, so a fault
// in one function cannot mask or cause a failure in the other.
TEST_P(NextWeek, MovesTheDatesOn) {
  EXPECT_EQ(NextWeeksDate(GetParam().issue_date), GetParam().next_date);
  EXPECT_EQ(SurveyDeadline(GetParam().next_date), GetParam().survey_deadline);
}

// The last row stays in February for the issue date, but the deadline crosses into March: 27 + 3
// in a 28-day February gives March 2. March is written in full, while the other months here are
// written short with a dot.
INSTANTIATE_TEST_SUITE_P(
    Dates, NextWeek,
    testing::Values(DateCase{"same_month", "January 9, 1995", "January 16, 1995", "Thursday, Jan. 19"},
                    DateCase{"into_the_next_month", "January 30, 1995", "February 6, 1995", "Thursday, Feb. 9"},
                    DateCase{"into_the_next_year", "December 26, 1994", "January 2, 1995", "Thursday, Jan. 5"},
                    DateCase{"deadline_in_the_next_month", "February 20, 1995", "February 27, 1995",
                             "Thursday, March 2"}),
    [](const testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

// Refused: the ISO form, a month name not in English, and a day that February 1995 does not have.
TEST(NextWeek, DatesNotWrittenAsTheMagazineWritesThemAreRefused) {
  EXPECT_FALSE(NextWeeksDate("1995-01-09"));
  EXPECT_FALSE(NextWeeksDate("Janvier 9, 1995"));
  EXPECT_FALSE(NextWeeksDate("February 30, 1995"));
}

// Reads in binary so that line endings are compared byte for byte.
std::string Content(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The sample folder is copied into scratch, so `MakeNewIssue` never writes into the source tree.
// `LatestIssueBeside` looks beside the folder still to be made and finds the only issue there.
TEST(NewIssue, IsTheNextWeekWithEveryFileToldItsLimits) {
  const test::ScratchDirectory scratch("qv-new-issue");
  fs::copy(QV_SOURCE_DIR "/issues/1995-01-09", scratch.path() / "1995-01-09", fs::copy_options::recursive);
  const fs::path made = scratch.path() / "1995-01-16";
  EXPECT_EQ(LatestIssueBeside(made), scratch.path() / "1995-01-09");
  ASSERT_EQ(MakeNewIssue(LatestIssueBeside(made), made), "");

  // After one week, issue and puzzle number are both 4 and the volume stays 1.
  const std::string facts = Content(made / "facts.txt");
  for (const char* fact : {"date = January 16, 1995\n", "weekday = Monday\n", "issue = 4\n", "puzzle_number = 4\n",
                           "survey_deadline = Thursday, Jan. 19\n", "volume = 1\n"}) {
    EXPECT_NE(facts.find(fact), std::string::npos) << fact;
  }
  // `S4` is carried over byte for byte.
  EXPECT_EQ(Content(made / "S4"), Content(scratch.path() / "1995-01-09/S4"));
  // `rfind` with position 0 only matches at the start, so this checks that the file begins with
  // its limits note.
  EXPECT_EQ(Content(made / "text/closing_contact.txt")
                .rfind("# Limits: the closing screen's box, exactly 6 lines of at most 34 characters; the reader "
                       "centres each line",
                       0),
            0u);
  // Each clue gets a note with its number, direction, letter count and answer, followed by a line
  // that begins with "|".
  const std::string across = Content(made / "text/crossword_across_clues.txt");
  EXPECT_NE(across.find("# 1 Across, 3 letters: AFT\n|"), std::string::npos) << across;
  EXPECT_NE(Content(made / "text/crossword_down_clues.txt").find("# 41 Down, 2 letters: PI\n|"), std::string::npos);

  // Made again from the new issue, the notes are not doubled.
  const fs::path again = scratch.path() / "1995-01-23";
  // `find` equals `rfind` when the text occurs at most once. These checks catch a doubled note but
  // not a missing one.
  ASSERT_EQ(MakeNewIssue(made, again), "");
  const std::string twice = Content(again / "text/crossword_across_clues.txt");
  EXPECT_EQ(twice.find("# 1 Across"), twice.rfind("# 1 Across"));
  EXPECT_EQ(twice.find("# Limits:"), twice.rfind("# Limits:"));

  // Its only problems are the lines the longer date no longer fits: the editor's to write.
  const auto report = CheckIssue(made, "/usr/share/dict/words");
  // The loop also passes when there are no problems. It only forbids problems in any other file.
  for (const auto& problem : report.problems) {
    EXPECT_TRUE(problem.file == "text/frame_title.txt" || problem.file == "text/title_masthead.txt")
        << problem.Describe();
  }
  // The target already holds the new issue, so the call must return an error message.
  EXPECT_NE(MakeNewIssue(scratch.path() / "1995-01-09", made), "") << "a folder that is not empty stays as it is";
}

}  // namespace
}  // namespace qv::issue
