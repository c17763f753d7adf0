/*
 * Checks that RandomUnit stays in [0, 1) and that ReseedFromClock restarts the sequence from the
 * headless backend's seconds-since-midnight reading.
 */
#include <gtest/gtest.h>

#include <vector>

#include "art/graphics.h"
#include "frontends/headless/headless_backend.h"
#include "services/machine.h"
#include "tests/support/session.h"

namespace qv {
namespace {

std::vector<double> Draws(int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(RandomUnit());
  return values;
}

TEST(ArtRandomSource, UnitIntervalAndReseedFromTheClock) {
  test::Session session;
  session.backend().set_seconds_since_midnight(3600.25);
  ReseedFromClock();
  const std::vector<double> first = Draws(1000);
  for (const double value : first) {
    EXPECT_GE(value, 0.0);
    EXPECT_LT(value, 1.0);
  }
  ReseedFromClock();
  EXPECT_EQ(Draws(1000), first);  // the same moment gives the same sequence
  // Only the fraction of the second differs from the earlier reading, yet the sequence must
  // change, so the reseed depends on sub-second time.
  session.backend().set_seconds_since_midnight(3600.5);
  ReseedFromClock();
  EXPECT_NE(Draws(1000), first);
}

}  // namespace
}  // namespace qv
