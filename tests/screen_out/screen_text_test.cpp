#include "screen_out/screen_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "charset/cp437.h"
#include "frontends/headless/headless_backend.h"
#include "machine/display.h"
#include "services/issue_text.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "tests/support/session.h"

namespace qv {
namespace {

// A screen whose printed shadow holds `rows` from row 1, column 1 (code page 437 bytes).
Display PrintedScreen(const std::vector<std::string>& rows, Screen screen = Screen::kEga350) {
  Display display;
  display.screen = screen;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size() && column < kTextColumns; ++column) {
      display.printed[row * kTextColumns + column] = static_cast<std::uint8_t>(rows[row][column]);
    }
  }
  return display;
}

struct TextCase {
  const char* name;
  std::vector<std::string> rows;
  std::string text;
};

class ScreenTextOf : public testing::TestWithParam<TextCase> {};

TEST_P(ScreenTextOf, PrintedCells) { EXPECT_EQ(ScreenText(PrintedScreen(GetParam().rows)), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Layouts, ScreenTextOf,
    testing::Values(
        TextCase{"FourBlanksPartARow", {"left   still one    right"}, "left   still one\n\nright"},
        TextCase{"TrailingBlanksAndSharedIndentGo", {"   ab   ", "    c"}, "ab\n c"},
        // Two columns with an empty row in both: each column is read to its end first.
        TextCase{"ColumnsBeforeRows",
                 {"one one one        two two", "one one            two two", "",
                  "one again          two again"},
                 "one one one\none one\n\none again\n\ntwo two\ntwo two\n\ntwo again"},
        TextCase{"TwoEmptyRowsPartARegion", {"above", "", "", "below"}, "above\n\nbelow"},
        TextCase{"ARowOfLinesOrShadingPartsARegion", {"above", "\xC4\xC4\xC4\xC4\xC4", "below", "\xB2\xB2\xB2\xB2\xB2", "last"},
                 "above\n\nbelow\n\nlast"},
        // Frames, blocks and shaded areas are not words; the Enter key drawn with lines is.
        TextCase{"BoxesAndShadingLeftOut",
                 {"\xC9\xCD\xCD\xCD\xCD\xBB", "\xBA" "in" "\xBA", "\xC8\xCD\xCD\xCD\xCD\xBC",
                  "\xB0\xB0\xB0 ad \xB0\xB0\xB0", "Then \xAF <\xC4\xD9 \xAE", "\xDF\xDF\xDF"},
                 "in\n\n    ad\nThen \u00bb Enter \u00ab"},
        TextCase{"LoneShadeCellIsASign", {"5 \xBA \xB0 \xBA 8"}, "5   \u2591   8"},
        TextCase{"WordPrintedDownwards", {"O", "N", "", "I", "T"}, "ON IT"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(ScreenText, OneBlankRowIsBridgedAndKeptAsAnEmptyLine) {
  const auto regions = ScreenTextRegions(PrintedScreen({"above", "", "below"}));
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0].lines, (std::vector<std::string>{"above", "", "below"}));
}

TEST(ScreenText, ThePageFramesRowsAreLeftOutAndNeverReadAcross) {
  Display display = PrintedScreen({"header", "body", "more", "status", "after"});
  EXPECT_EQ(ScreenText(display), "header\nbody\nmore\nstatus\nafter");
  display.frame_rows[0] = true;
  display.frame_rows[3] = true;
  EXPECT_EQ(ScreenText(display), "body\nmore\n\nafter");
  const auto regions = ScreenTextRegions(display);
  ASSERT_EQ(regions.size(), 2u);
  EXPECT_EQ(regions[0], (TextRegion{2, 3, 1, 4, {"body", "more"}}));
}

TEST(ScreenText, TextScreenReadsItsCells) {
  test::Session session;
  SetScreenMode(Screen::kText);
  SetTextCursor(3, 10);
  PrintText("\xC9\xCD\xBB hello");  // a box corner and edge, then a word
  EXPECT_EQ(ScreenText(TheDisplay()), "hello");
}

// The whole reader on the issue's own files, as the clipboard and the album get it.
class IssueScreenText : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(QV_ISSUE_FILES_DIR);
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  static std::vector<TextRegion> RegionsAfter(std::string_view keys) {
    test::Session session(keys);
    session.RunWholeReader();
    return ScreenTextRegions(TheDisplay());
  }

  static std::string Joined(const TextRegion& region) {
    std::string text;
    for (const std::string& line : region.lines) text += line + "\n";
    return text;
  }

  std::filesystem::path previous_;
};

TEST_F(IssueScreenText, ArticlePageReadsTheStoryThenThePanelWithoutTheFrame) {
  const auto regions = RegionsAfter("xyD+");  // page 9: the story's file S2
  ASSERT_GE(regions.size(), 3u);
  // The story region holds the file's lines as printed.
  std::ifstream file("S2", std::ios::binary);
  std::vector<std::string> story;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line.erase(line.find_last_not_of(' ') + 1);
    story.push_back(Cp437ToUtf8(line));
  }
  while (!story.empty() && story.back().empty()) story.pop_back();
  const auto story_region = regions.begin();
  EXPECT_EQ(story_region->top_row, 4);
  EXPECT_EQ(story_region->left_column, 1);
  EXPECT_EQ(story_region->lines, story);
  // After the story: the advertisement panel (right half), then "more..." last.
  const auto after = story_region + 1;
  ASSERT_NE(after, regions.end());
  EXPECT_GE(after->left_column, 41);
  const auto more = std::find_if(after, regions.end(),
                                 [](const TextRegion& r) { return r.lines == std::vector<std::string>{"more..."}; });
  ASSERT_NE(more, regions.end());
  EXPECT_EQ(more->top_row, 21);
  EXPECT_EQ(more + 1, regions.end());
}

TEST_F(IssueScreenText, CrosswordReadsItsTitleAcrossAndLeavesTheBoardLinesOut) {
  const auto regions = RegionsAfter("xyCP");
  std::string text;
  for (const TextRegion& region : regions) text += Joined(region) + "\n";
  EXPECT_NE(text.find("ON SCREEN CROSSWORD\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Type In Your Answer, Then \u00bb Enter \u00ab"), std::string::npos) << text;
  EXPECT_NE(text.find("Re-Type It Enter"), std::string::npos) << text;
  EXPECT_NE(text.find("Across\n"), std::string::npos) << text;
  EXPECT_LT(text.find("ON SCREEN CROSSWORD"), text.find("Type In Your Answer")) << text;
  // The clue and the answer line stand apart, in that order: the clue box's lines part them.
  const auto region_of = [&regions](const std::string& words) {
    return std::find_if(regions.begin(), regions.end(), [&](const TextRegion& r) { return Joined(r).find(words) != std::string::npos; });
  };
  // 1 Across, the first clue shown, is 3 letters long in the magazine's grid.
  const std::string first_clue = Cp437ToUtf8(IssueLine(IssueRole::kCrosswordAcrossClues, 0));
  ASSERT_NE(region_of(first_clue), regions.end());
  EXPECT_LT(region_of(first_clue), region_of("Your Answer (3 letters):"));
  // The board's and the clue box's lines, the Enter key's drawing: no box drawing at all.
  for (const char* line : {"\u2500", "\u2518", "\u2502", "\u250C", "\u253C", "\u2551", "\u2550", "\u2554", "\u2593"}) {
    EXPECT_EQ(text.find(line), std::string::npos) << line << " in\n" << text;
  }
}

}  // namespace
}  // namespace qv
