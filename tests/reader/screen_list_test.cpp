// The list of screens against the reader itself: each listed screen's keys lead to the screen,
// page and name the list gives it.
#include "reader/screen_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "reader/current_screen.h"
#include "tests/parity/key_tours.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/session.h"

namespace qv {
namespace {

class ListedScreenShown : public testing::TestWithParam<std::size_t> {};

TEST_P(ListedScreenShown, AfterItsKeys) {
  const test::CurrentDirectory issue(QV_ISSUE_FILES_DIR);
  const ListedScreen& listed = ScreenList()[GetParam()];
  test::Session session(listed.keys);
  session.RunWholeReader();
  EXPECT_EQ(TheDisplay().screen, listed.screen);
  EXPECT_EQ(ThePage().currentPage, listed.page);
  EXPECT_EQ(CurrentScreenKind(), listed.kind);
  // A page's later screens go by the name of its first.
  const ListedScreen* named = CurrentListedScreen();
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->page, listed.page);
  EXPECT_FALSE(named->says.empty());
  EXPECT_FALSE(named->heading.empty());
  if (!listed.says.empty()) {
    EXPECT_EQ(named, &listed);
  }
}

INSTANTIATE_TEST_SUITE_P(Listed, ListedScreenShown, testing::Range<std::size_t>(0, ScreenList().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                           std::string name;
                           for (const char c : ScreenList()[info.param].name) name += c == '-' ? '_' : c;
                           return name;
                         });

TEST(ScreenList, NamesEveryPageAndEachScreenOnce) {
  std::set<std::string_view> names;
  for (const ListedScreen& screen : ScreenList()) EXPECT_TRUE(names.insert(screen.name).second) << screen.name;
  for (int page = 1; page <= kPageCount; ++page) EXPECT_NE(FirstListedScreen(ScreenKind::kPage, page), nullptr) << page;
}

RgbImage ScreenAfter(std::string_view keys) {
  test::Session session(keys);
  session.RunWholeReader();
  return RenderShown(TheDisplay());
}

// A tour's step that names a listed screen shows what that screen's own keys show.
TEST(ScreenList, EveryTourStepNamingAScreenShowsIt) {
  const test::CurrentDirectory issue(QV_ISSUE_FILES_DIR);
  std::set<std::string> named;
  for (const parity::Tour& tour : parity::ReadKeyTours(QV_SOURCE_DIR "/tests/parity/key_tours.txt")) {
    std::string script;
    for (const parity::TourStep& step : tour.steps) {
      script += step.keys;
      if (step.listed.empty()) continue;
      named.insert(step.listed);
      const auto listed = std::find_if(ScreenList().begin(), ScreenList().end(),
                                       [&](const ListedScreen& screen) { return screen.name == step.listed; });
      ASSERT_NE(listed, ScreenList().end()) << step.listed;
      EXPECT_EQ(parity::Difference(ScreenAfter(listed->keys), ScreenAfter(script), step.random), "")
          << tour.name << ", \"" << step.keys << "\": " << step.listed;
    }
  }
  // Every screen is toured, the title (no keys) excepted: the tours add what no step names.
  for (const ListedScreen& screen : ScreenList()) {
    EXPECT_EQ(named.count(std::string(screen.name)), screen.keys.empty() ? 0u : 1u) << screen.name;
  }
}

}  // namespace
}  // namespace qv
