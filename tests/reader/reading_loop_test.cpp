// The whole reader on key scripts: title key, help key, the first index visit, then the loop.
#include <gtest/gtest.h>

#include <vector>

#include <ostream>

#include "machine/display.h"
#include "tests/support/screen.h"
#include "tests/support/session.h"

namespace qv::test {
namespace {

// Title key and help key: the next key is the first index choice.
constexpr std::string_view kToIndex = "xx";

struct LoopCase {
  std::string_view keys;  // after kToIndex
  int page;
};

void PrintTo(const LoopCase& c, std::ostream* out) { *out << "\"" << c.keys << "\""; }

class ReaderLoopPages : public ::testing::TestWithParam<LoopCase> {};

TEST_P(ReaderLoopPages, StepsWithWrapAround) {
  Session session(std::string(kToIndex) + std::string(GetParam().keys));
  EXPECT_EQ(session.RunWholeReader(), RunEnd::kScriptUsedUp);
  EXPECT_EQ(ThePage().currentPage, GetParam().page);
  EXPECT_EQ(State().quitRequested, 0);
  // The page shown sets its own numbers in the status line.
  const int page = GetParam().page;
  const std::string shown = page < 10 ? " " + std::to_string(page) : std::to_string(page);
  EXPECT_EQ(PrintedAt(23, 76, 2), shown);
  EXPECT_EQ(PrintedAt(23, 12, 2), page <= 5 ? " 1" : page <= 7 ? " 2" : " 3");
}

INSTANTIATE_TEST_SUITE_P(Keys, ReaderLoopPages,
                         ::testing::Values(LoopCase{"A", 1}, LoopCase{"A+", 2},
                                           LoopCase{"A-", 19},      // 1 -> 19
                                           LoopCase{"A-+", 1},      // 19 -> 1
                                           LoopCase{"D+-", 8},      // there and back
                                           LoopCase{"D++-", 9},
                                           LoopCase{"D+++", 11}));

// The page routines take the page numbers one past either end round to the other end: the
// reading loop relies on it for "+" on page 19 and "-" on page 1.
struct WrapCase {
  int page;
  int shown;
};

class DispatchWraps : public ::testing::TestWithParam<WrapCase> {};

TEST_P(DispatchWraps, OnePastEitherEnd) {
  Session session;
  ThePage().currentPage = static_cast<std::int16_t>(GetParam().page);
  EXPECT_EQ(session.Run(DispatchPage), RunEnd::kReturned);
  EXPECT_EQ(ThePage().currentPage, GetParam().shown);
  EXPECT_EQ(PrintedAt(23, 76, 2), GetParam().shown < 10 ? " " + std::to_string(GetParam().shown)
                                                         : std::to_string(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Ends, DispatchWraps, ::testing::Values(WrapCase{0, 19}, WrapCase{20, 1}));

TEST(ReaderLoop, OtherKeysChangeAndRedrawNothing) {
  Session before(std::string(kToIndex) + "D");
  ASSERT_EQ(before.RunWholeReader(), RunEnd::kScriptUsedUp);
  const std::vector<std::uint8_t> pixels = TheDisplay().pixels;
  const auto printed = TheDisplay().printed;

  Session after(std::string(kToIndex) + "Dx7{Enter} {Up}{F1}{Tab}=");
  ASSERT_EQ(after.RunWholeReader(), RunEnd::kScriptUsedUp);
  EXPECT_EQ(ThePage().currentPage, 8);
  EXPECT_EQ(State().lastKey, '=');
  EXPECT_TRUE(TheDisplay().pixels == pixels);
  EXPECT_TRUE(TheDisplay().printed == printed);
}

// The frame outside the body, without the two number fields of row 23.
std::vector<std::uint8_t> FramePixels() {
  std::vector<std::uint8_t> frame;
  for (int y = 0; y < 350; ++y) {
    if (y >= 40 && y <= 306) continue;
    for (int x = 0; x < 640; ++x) {
      const bool number_cell = y >= 308 && y <= 321 && ((x >= 88 && x < 104) || (x >= 600 && x < 616));
      frame.push_back(number_cell ? 0 : TheDisplay().Pixel(x, y));
    }
  }
  return frame;
}

TEST(ReaderLoop, PageChangesLeaveTheFrameUntouched) {
  Session first(std::string(kToIndex) + "A");
  ASSERT_EQ(first.RunWholeReader(), RunEnd::kScriptUsedUp);
  const std::vector<std::uint8_t> frame = FramePixels();

  Session later(std::string(kToIndex) + "A-+-+");
  ASSERT_EQ(later.RunWholeReader(), RunEnd::kScriptUsedUp);
  EXPECT_TRUE(FramePixels() == frame);
}

TEST(ReaderLoop, IndexKeysOpenTheIndex) {
  // F5 arrives as 0 (ignored) and then "?".
  for (const std::string_view key : {"?", "/", "{F5}"}) {
    Session session(std::string(kToIndex) + "A" + std::string(key));
    EXPECT_EQ(session.RunWholeReader(), RunEnd::kScriptUsedUp) << key;
    EXPECT_EQ(ThePage().currentPage, 0) << key;
    EXPECT_EQ(PrintedAt(7, 6, 11), " I N D E X ") << key;
  }
}

TEST(ReaderLoop, LaterIndexVisitShowsTheChosenPageOnce) {
  Session session(std::string(kToIndex) + "A/d+");
  EXPECT_EQ(session.RunWholeReader(), RunEnd::kScriptUsedUp);
  EXPECT_EQ(ThePage().currentPage, 9);  // "+" after D
  EXPECT_EQ(State().indexSeen, 1);
}

TEST(ReaderLoop, EscOnTheIndexGoesStraightToTheClosingScreen) {
  // First visit, later visit, and Esc from a page.
  for (const std::string_view keys : {"{Esc}", "A?{Esc}", "A/x{Esc}", "A{Esc}"}) {
    Session session(std::string(kToIndex) + std::string(keys));
    EXPECT_NE(session.RunWholeReader(), RunEnd::kScriptUsedUp) << keys;
    EXPECT_EQ(session.exit_code(), 0) << keys;
    EXPECT_EQ(TheDisplay().screen, Screen::kText) << keys;
    EXPECT_EQ(State().quitRequested, 1) << keys;
    if (keys != "A{Esc}") {
      // No page was dispatched in between: the index left the page at 0.
      EXPECT_EQ(ThePage().currentPage, 0) << keys;
    }
  }
}

TEST(ReaderLoop, TwoCharacterKeyAtTheTitlePassesTheHelpScreen) {
  // The title takes the 0 of F5, the help screen its "?", the index the "A".
  Session session("{F5}A");
  EXPECT_EQ(session.RunWholeReader(), RunEnd::kScriptUsedUp);
  EXPECT_EQ(ThePage().currentPage, 1);
  EXPECT_EQ(State().indexSeen, 1);
}

}  // namespace
}  // namespace qv::test
