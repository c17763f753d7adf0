// Story pages as editors write them become the reader's code page 437 with CR LF.
#include <gtest/gtest.h>

#include <string>

#include "story_file.h"

namespace qv::issue {
namespace {

// `written` is the file as an editor saved it. `reader_form` is the exact bytes `ReaderForm` must
// produce.
struct StoryCase {
  const char* name;
  std::string written;
  std::string reader_form;
};

class StoryPageForm : public testing::TestWithParam<StoryCase> {};

// Every case here must read without faults.
TEST_P(StoryPageForm, IsCodePage437WithCrLf) {
  const StoryPage page = ReadStoryPage(GetParam().written);
  EXPECT_TRUE(page.faults.empty());
  EXPECT_EQ(ReaderForm(page), GetParam().reader_form);
}

// CR LF, LF or a lone CR all become CR LF. A missing last line end is added, and empty lines stay
// as they are.
INSTANTIATE_TEST_SUITE_P(
    Pages, StoryPageForm,
    testing::Values(StoryCase{"crlf_kept", "One\r\nTwo\r\n", "One\r\nTwo\r\n"},
                    StoryCase{"lf", "One\nTwo\n", "One\r\nTwo\r\n"},
                    StoryCase{"cr", "One\rTwo\r", "One\r\nTwo\r\n"},
                    StoryCase{"no_last_line_end", "One\nTwo", "One\r\nTwo\r\n"},
                    StoryCase{"empty_lines_kept", "One\n\n\nTwo\n", "One\r\n\r\n\r\nTwo\r\n"},
                    StoryCase{"utf8_to_cp437", "Caf\xC3\xA9 \xC2\xBB \xE2\x96\x91\n", "Caf\x82 \xAF \xB0\r\n"},
                    // Bytes that are no UTF-8 are code page 437 as written.
                    StoryCase{"cp437_kept", "Caf\x82 \xAF\r\n", "Caf\x82 \xAF\r\n"}),
    [](const testing::TestParamInfo<StoryCase>& info) { return std::string(info.param.name); });

// Line and column count from 1. In "A \xE2\x80\x94 dash" the character starts at column 3, after
// "A" and a space. The Ctrl-Z in "Ends\x1Ahere" is column 5. Lines with faults are still kept, so
// there are three lines.
TEST(StoryPageFaults, NameLineAndColumnOfWhatThePcCannotShow) {
  const StoryPage page = ReadStoryPage("Fine line\nA \xE2\x80\x94 dash\nEnds\x1Ahere\n");
  ASSERT_EQ(page.faults.size(), 2u);
  EXPECT_EQ(page.faults[0].line, 2u);
  EXPECT_EQ(page.faults[0].column, 3u);
  EXPECT_NE(page.faults[0].what.find("\xE2\x80\x94"), std::string::npos);
  EXPECT_EQ(page.faults[1].line, 3u);
  EXPECT_EQ(page.faults[1].column, 5u);
  EXPECT_NE(page.faults[1].what.find("Ctrl-Z"), std::string::npos);
  EXPECT_EQ(page.lines.size(), 3u);
}

}  // namespace
}  // namespace qv::issue
