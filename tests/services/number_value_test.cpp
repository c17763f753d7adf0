/*
 * Tests NumberValue, which reads a number from the start of a text, and ConvertToInteger, which
 * rounds a double to a 16-bit integer. Blanks, tabs and line breaks are skipped anywhere, so "1 2"
 * is 12 and "1E 2" is 100. Reading stops at the first character that cannot go on, as in "7x",
 * "1.2.3", "3-4" and "1,2". D works as an exponent like E, an exponent with no digits is ignored,
 * and text with no leading number gives 0.
 */
#include <cmath>
#include <limits>

#include "services/screen_services.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(NumberValue, Table) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"1 2", 12},        {"  7", 7},       {"7x", 7},          {"4.5", 4.5},     {"1E3", 1000},
      {"-", 0},           {"", 0},          {"x7", 0},          {"-12.5", -12.5}, {"+3", 3},
      {".5", 0.5},        {"1.2.3", 1.2},   {"2D2", 200},       {"2e-1", 0.2},    {"5E", 5},
      {"5E+", 5},         {"\t1\r\n0", 10}, {"- 4", -4},        {"1,2", 1},       {"+-3", 0},
      {"9.5", 9.5},       {"0.0", 0},       {"1E 2", 100},      {"3-4", 3},       {".", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(NumberValue(c.text), c.value);
  }
  // "-0" reads as positive zero, not negative zero.
  EXPECT_FALSE(std::signbit(NumberValue("-0")));
}

// Too large gives infinity of the right sign, too small gives 0, and infinity then fails
// ConvertToInteger with kOverflow.
TEST(NumberValue, BeyondAnyRealCannotConvert) {
  EXPECT_EQ(NumberValue("1E999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(NumberValue("-1E999"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(NumberValue("1E-999"), 0.0);
  EXPECT_EQ(NumberValue("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(NumberValue("1" + std::string(400, '0')), std::numeric_limits<double>::infinity());
  std::int16_t result = 0;
  EXPECT_EQ(ConvertToInteger(NumberValue("1E999"), result), Outcome::kOverflow);
}

TEST(ConvertToInteger, NearestHalvesToEven) {
  struct Case {
    double value;
    Outcome outcome;
    std::int16_t result;
  };
  // Halves round to even, so 8.5 gives 8 and 9.5 gives 10. 32767.5 rounds to 32768 and overflows,
  // while -32768.5 rounds to -32768 and fits. On overflow, and for NaN, the result keeps its old
  // 99.
  const Case cases[] = {
      {9.5, Outcome::kOk, 10},          {8.5, Outcome::kOk, 8},
      {4.5, Outcome::kOk, 4},           {5.5, Outcome::kOk, 6},
      {-2.5, Outcome::kOk, -2},         {-3.5, Outcome::kOk, -4},
      {7.49, Outcome::kOk, 7},          {-0.4, Outcome::kOk, 0},
      {32767.4, Outcome::kOk, 32767},   {32767.5, Outcome::kOverflow, 99},
      {-32768.5, Outcome::kOk, -32768}, {-32768.6, Outcome::kOverflow, 99},
      {1e300, Outcome::kOverflow, 99},  {std::nan(""), Outcome::kOverflow, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    std::int16_t result = 99;
    EXPECT_EQ(ConvertToInteger(c.value, result), c.outcome);
    EXPECT_EQ(result, c.result);
  }
}

}  // namespace
}  // namespace qv
