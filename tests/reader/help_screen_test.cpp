// The help screen as start-up shows it: the script ends at the key that dismisses it.
#include <gtest/gtest.h>

#include <array>

#include "machine/display.h"
#include "services/issue_text.h"
#include "tests/support/screen.h"
#include "tests/support/session.h"

namespace qv::test {
namespace {

class ReaderHelp : public ::testing::Test {
 protected:
  // With only the title key scripted, the run must end by using up the script, that is, while the
  // help screen is still waiting.
  void SetUp() override { ASSERT_EQ(session_.RunWholeReader(), RunEnd::kScriptUsedUp); }
  Session session_{"x"};  // the title key only
};

TEST_F(ReaderHelp, KeyHelpInYellowAndTheHintInLightRed) {
  // \xAF and \xAE are the code page 437 guillemets » and «. Colours 14 and 12 are the yellow and
  // light red of the test's name.
  EXPECT_EQ(PrintedAt(4, 58, 7), "To Read");
  EXPECT_EQ(PrintedAt(9, 53, 17), "Double-Arrows \xAF \xAE");
  EXPECT_EQ(PrintedAt(18, 45, 32), "You May Use \xAF?\xAE To Get The INDEX");
  // The literal is split after \xAF because a hex escape takes every hex digit that follows, and
  // "E" would join it.
  EXPECT_EQ(PrintedAt(21, 48, 27), "Any Point.............\xAF" "Esc\xAE");
  EXPECT_EQ(CellAttributes(4, 58), GlyphIn(14));
  EXPECT_EQ(PrintedAt(22, 56, 19), "Press Any Key .....");
  EXPECT_EQ(CellAttributes(22, 56), GlyphIn(12));
}

// Colour 15 must cover exactly columns 328 to 330 on rows 40 to 306, with black at columns 327 and
// 331 on either side.
TEST_F(ReaderHelp, WhiteBarThreePixelsWide) {
  for (int y = 40; y <= 306; ++y) {
    for (int x = 327; x <= 331; ++x) {
      const int expected = (x >= 328 && x <= 330) ? 15 : 0;
      ASSERT_EQ(TheDisplay().Pixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(ReaderHelp, StatusLabelsWithoutNumbers) {
  EXPECT_EQ(PrintedAt(23, 2, 10), " SECTION: ");
  EXPECT_EQ(PrintedAt(23, 69, 7), " PAGE: ");
  // A cell whose only colour is 13 holds no glyph, so no number follows either label.
  EXPECT_EQ(CellAttributes(23, 12), std::set<int>{13});
  EXPECT_EQ(CellAttributes(23, 13), std::set<int>{13});
  EXPECT_EQ(CellAttributes(23, 76), std::set<int>{13});
  EXPECT_EQ(CellAttributes(23, 77), std::set<int>{13});
}

TEST_F(ReaderHelp, AdvertisersNoticeAtItsPlaces) {
  struct Place {
    int row, column;
  };
  constexpr std::array<Place, 9> kSlogan = {
      {{4, 33}, {5, 33}, {6, 32}, {7, 33}, {8, 32}, {9, 33}, {10, 33}, {11, 35}, {12, 32}}};
  constexpr std::array<Place, 10> kNotice = {
      {{13, 2}, {14, 2}, {15, 2}, {16, 2}, {17, 11}, {18, 2}, {19, 2}, {20, 2}, {21, 2}, {22, 6}}};
  const auto slogan = IssueLines(IssueRole::kHelpSlogan);
  const auto notice = IssueLines(IssueRole::kHelpNotice);
  // An issue without these texts draws none, so the test is skipped.
  if (slogan.empty() && notice.empty()) GTEST_SKIP() << "the issue has no notice";
  // Each line has a fixed position, so the line counts must match the position tables before the
  // lines are compared.
  ASSERT_EQ(slogan.size(), kSlogan.size());
  ASSERT_EQ(notice.size(), kNotice.size());
  for (std::size_t i = 0; i < kSlogan.size(); ++i) {
    EXPECT_EQ(PrintedAt(kSlogan[i].row, kSlogan[i].column, slogan[i].size()), slogan[i]) << i;
  }
  for (std::size_t i = 0; i < kNotice.size(); ++i) {
    EXPECT_EQ(PrintedAt(kNotice[i].row, kNotice[i].column, notice[i].size()), notice[i]) << i;
  }
}

}  // namespace
}  // namespace qv::test
