#include "frontends/pace_deadlines.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(PaceDeadlines, EachPauseEndsOnThePreviousDeadlinePlusItsLength) {
  PaceDeadlines pace;
  EXPECT_EQ(pace.Next(1000, 30), 1030U);  // the first pause counts from now
  EXPECT_EQ(pace.Next(1012, 30), 1060U);  // drawing took 12 ms of the 30, not on top of them
  EXPECT_EQ(pace.Next(1075, 7), 1067U);   // late: already due, the next pause makes up for it
  EXPECT_EQ(pace.Next(1076, 40), 1107U);
  EXPECT_EQ(pace.Next(1107, -5), 1107U);  // a negative length is none
  EXPECT_EQ(pace.Next(1107, 0), 1107U);
}

TEST(PaceDeadlines, AChainLeftFarBehindStartsAgainFromNow) {
  PaceDeadlines pace;
  EXPECT_EQ(pace.Next(0, 100), 100U);
  EXPECT_EQ(pace.Next(100 + PaceDeadlines::kMaxLag_ms, 10), 110U);  // as late as it may be
  EXPECT_EQ(pace.Next(5000, 40), 5040U);  // the reader waited for a key in between
}

}  // namespace
}  // namespace qv
