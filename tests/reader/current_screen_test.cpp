/*
 * Checks CurrentScreenName: the whole reader runs on a key script, then both the screen's display
 * name and its short name are compared. Each case runs from the issue files folder.
 */
#include "reader/current_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/session.h"

namespace qv {
namespace {

struct NameCase {
  const char* keys;
  ScreenName name;
};

class ScreenNameAfter : public testing::TestWithParam<NameCase> {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    // The reader finds the issue files through the working directory. That setting is
    // process-wide, so TearDown puts it back.
    std::filesystem::current_path(QV_ISSUE_FILES_DIR);
  }
  void TearDown() override { std::filesystem::current_path(previous_); }
  std::filesystem::path previous_;
};

TEST_P(ScreenNameAfter, Keys) {
  test::Session session(GetParam().keys);
  session.RunWholeReader();
  EXPECT_EQ(CurrentScreenName(), GetParam().name);
}

// Page short names pad the number to two digits. "/" on a page goes back to the index, and Esc on
// the index leads to the closing screen.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenNameAfter,
                         testing::Values(NameCase{"", {"title screen", "title"}},
                                         NameCase{"x", {"help", "help"}},
                                         NameCase{"xy", {"index", "index"}},
                                         NameCase{"xyD+", {"page 9 of 19", "page-09"}},
                                         NameCase{"xyCP", {"page 7 of 19", "page-07"}},
                                         NameCase{"xyD+/", {"index", "index"}},
                                         NameCase{"xy{Esc}", {"closing screen", "closing"}}));

TEST(ScreenName, TheBlankTextScreenBeforeTheTitleHasNoName) {
  test::Session session;
  // Before any key, the blank text screen has an empty display name and the short name "screen".
  EXPECT_EQ(CurrentScreenName(), (ScreenName{"", "screen"}));
}

}  // namespace
}  // namespace qv
