// The number grid's one-solution rule: the search counts the ways to fill the hidden cells from
// the shown digits and the totals.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "check_numbergrid.h"
#include "tools/issue_pack/issue_text_parser.h"

namespace qv::issue {
namespace {

// Bracketed digits are the hidden cells. Each text is five rows of five digits.
struct GridCase {
  const char* name;
  const char* text;
  int solutions;  // counted up to 2
};

class NumberGridSolutions : public testing::TestWithParam<GridCase> {};

// The `ASSERT` stops the test before `std::get<NumberGrid>` when parsing failed, and prints the
// parser's own description.
TEST_P(NumberGridSolutions, AreCounted) {
  const auto parsed = ParseNumberGrid(GetParam().text, "numbergrid.txt");
  ASSERT_TRUE(std::holds_alternative<NumberGrid>(parsed)) << std::get<IssueTextError>(parsed).Describe();
  EXPECT_EQ(CountNumberGridSolutions(std::get<NumberGrid>(parsed)), GetParam().solutions);
}

// With nothing hidden, the grid as written counts as its one solution.
INSTANTIATE_TEST_SUITE_P(
    Grids, NumberGridSolutions,
    testing::Values(
        GridCase{"january_9", "5 [2] 8 [9] 7\n[6] 1 [9] 5 [2]\n1 [5] 2 [3] 4\n[7] 4 [6] 2 [3]\n8 [6] 1 [4] 9\n", 1},
        // 1 and 2 at the corners of a rectangle of hidden cells swap without changing a total.
        GridCase{"swappable_rectangle",
                 "[1] [2] 3 [4] 5\n[2] [1] 5 3 [4]\n3 4 [1] 5 [2]\n[4] 5 2 [1] 3\n5 3 4 [2] 1\n", 2},
        GridCase{"nothing_hidden", "1 2 3 4 5\n2 1 5 3 4\n3 4 1 5 2\n4 5 2 1 3\n5 3 4 2 1\n", 1}),
    [](const testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

// `line` counts from 1 and includes comment lines.
struct FormCase {
  const char* name;
  const char* text;
  std::size_t line;
  const char* message;
};

class NumberGridForm : public testing::TestWithParam<FormCase> {};

// Only a fragment of the message must appear, so the wording around it can change.
TEST_P(NumberGridForm, NamesTheLineAndWhatIsWrong) {
  const auto parsed = ParseNumberGrid(GetParam().text, "numbergrid.txt");
  ASSERT_TRUE(std::holds_alternative<IssueTextError>(parsed));
  const auto& error = std::get<IssueTextError>(parsed);
  EXPECT_EQ(error.line, GetParam().line);
  EXPECT_NE(error.message.find(GetParam().message), std::string::npos) << error.message;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, NumberGridForm,
    testing::Values(FormCase{"zero", "# c\n5 [2] 0 [9] 7\n", 2, "\"0\" (character 7) is not a digit 1 to 9"},
                    FormCase{"four_digits", "5 [2] 8 [9]\n", 1, "4 digits"},
                    FormCase{"six_digits", "5 [2] 8 [9] 7 1\n", 1, "more than five digits"},
                    FormCase{"open_bracket", "5 [2 8 [9] 7\n", 1, "\"[2\""},
                    FormCase{"four_rows", "1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5\n", 1, "4 rows"},
                    FormCase{"six_rows", "1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5\n", 6,
                             "a sixth"}),
    [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::issue
