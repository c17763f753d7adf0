#include "apps/desktop/way_back.h"

#include <gtest/gtest.h>

#include <string>

#include "reader/reader_state.h"
#include "tests/support/session.h"

namespace qv {
namespace {

// Plays the reader from its start with the keys chosen so far, and chooses the next one where
// the keys ran out, until it chooses none: where the reader is then is where the way led.
ScreenPlace FollowWayBack(ScreenPlace target, int& keys_pressed) {
  constexpr int kMostKeys = 40;
  std::string script;
  for (keys_pressed = 0; keys_pressed <= kMostKeys; ++keys_pressed) {
    test::Session session(script);
    EXPECT_EQ(session.RunWholeReader(), test::RunEnd::kScriptUsedUp);
    const ScreenPlace now = CurrentPlace();
    const auto key = NextKeyBack(now, target, kPageCount);
    if (!key) return now;
    script += static_cast<char>(key->code);
  }
  ADD_FAILURE() << "no end to the way after " << kMostKeys << " keys: " << script;
  return {};
}

class WayBackToAPage : public testing::TestWithParam<int> {};

// Every page, past the offers of the doodle and both puzzles, and round from 1 to 19.
TEST_P(WayBackToAPage, EndsOnThatPage) {
  int keys = 0;
  const ScreenPlace target{ScreenKind::kPage, GetParam()};
  EXPECT_EQ(FollowWayBack(target, keys), target);
  EXPECT_LE(keys, 16) << "the shorter way round";
}

INSTANTIATE_TEST_SUITE_P(EveryPage, WayBackToAPage, testing::Range(1, kPageCount + 1));

TEST(WayBack, TheHelpAndTheIndexAreReachedTooAndTheTitleNeedsNoKey) {
  int keys = 0;
  EXPECT_EQ(FollowWayBack({ScreenKind::kHelp, 0}, keys).kind, ScreenKind::kHelp);
  EXPECT_EQ(keys, 1);
  EXPECT_EQ(FollowWayBack({ScreenKind::kIndex, 0}, keys).kind, ScreenKind::kIndex);
  EXPECT_EQ(keys, 2);
  EXPECT_EQ(FollowWayBack({ScreenKind::kTitle, 0}, keys).kind, ScreenKind::kTitle);
  EXPECT_EQ(keys, 0);
}

TEST(WayBack, NoKeyTowardsWhatCannotBeReachedByTurningPages) {
  const ScreenPlace title{ScreenKind::kTitle, 0};
  for (const ScreenPlace target : {ScreenPlace{ScreenKind::kClosing, 0}, ScreenPlace{ScreenKind::kPage, kPageCount + 1},
                                   ScreenPlace{ScreenKind::kPage, 0}, ScreenPlace{ScreenKind::kNone, 0}}) {
    EXPECT_FALSE(NextKeyBack(title, target, kPageCount).has_value());
  }
  // On the closing screen (the reader has ended) nothing leads anywhere.
  EXPECT_FALSE(NextKeyBack({ScreenKind::kClosing, 0}, {ScreenKind::kPage, 3}, kPageCount).has_value());
}

}  // namespace
}  // namespace qv
