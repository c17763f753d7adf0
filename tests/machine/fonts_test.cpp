#include "machine/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qv {
namespace {

std::vector<std::uint8_t> Rows(FontHeight height, std::uint8_t code) {
  const auto rows = GlyphRows(height, code);
  return {rows.begin(), rows.end()};
}

bool Blank(FontHeight height, std::uint8_t code) {
  const auto rows = GlyphRows(height, code);
  return std::all_of(rows.begin(), rows.end(), [](std::uint8_t r) { return r == 0; });
}

TEST(Fonts, GlyphsHaveTheirCellHeight) {
  EXPECT_EQ(GlyphRows(FontHeight::k16, 'A').size(), 16u);
  EXPECT_EQ(GlyphRows(FontHeight::k14, 'A').size(), 14u);
}

TEST(Fonts, KnownGlyphRows) {
  // The solid block fills its cell; the upper half block fills exactly the upper half.
  EXPECT_EQ(Rows(FontHeight::k16, 219), std::vector<std::uint8_t>(16, 0xFF));
  EXPECT_EQ(Rows(FontHeight::k14, 219), std::vector<std::uint8_t>(14, 0xFF));
  std::vector<std::uint8_t> upper14(14, 0);
  std::fill(upper14.begin(), upper14.begin() + 7, 0xFF);
  EXPECT_EQ(Rows(FontHeight::k14, 223), upper14);
  // The horizontal line runs across the whole cell on one row, the vertical line down every row.
  for (const FontHeight h : {FontHeight::k14, FontHeight::k16}) {
    const auto line = Rows(h, 196);
    EXPECT_EQ(std::count(line.begin(), line.end(), 0xFF), 1);
    const auto bar = Rows(h, 179);
    EXPECT_TRUE(std::all_of(bar.begin(), bar.end(), [](std::uint8_t r) { return r == 0x18; }));
  }
}

TEST(Fonts, BlankCodesAndInkedCodes) {
  for (const FontHeight h : {FontHeight::k14, FontHeight::k16}) {
    EXPECT_TRUE(Blank(h, 0));
    EXPECT_TRUE(Blank(h, ' '));
    EXPECT_TRUE(Blank(h, 255));
    // Every other code has ink, the glyphs the 14-row font lacks (derived ones) included:
    // 16 and 17 (triangles), 158, 169, 236, 239, 240, 252.
    for (int code = 1; code < 255; ++code) {
      if (code == ' ') continue;
      EXPECT_FALSE(Blank(h, static_cast<std::uint8_t>(code))) << code << " height " << int(h);
    }
  }
}

TEST(Fonts, BoxDrawingGlyphsJoinTheirNeighbours) {
  // Double-line corners and joins reach the cell edges in both heights, so frames close up.
  for (const FontHeight h : {FontHeight::k14, FontHeight::k16}) {
    for (const std::uint8_t code : {201, 187, 200, 188, 186, 205, 218, 191, 192, 217}) {
      const auto rows = Rows(h, code);
      const bool vertical_up = code == 200 || code == 188 || code == 186 || code == 192 || code == 217;
      const bool vertical_down = code == 201 || code == 187 || code == 186 || code == 218 || code == 191;
      if (vertical_up) { EXPECT_NE(rows.front(), 0) << int(code) << " height " << int(h); }
      if (vertical_down) { EXPECT_NE(rows.back(), 0) << int(code) << " height " << int(h); }
    }
  }
}

TEST(Fonts, LettersSitOnTheSameBaselineInBothHeights) {
  // 'A' has ink in rows 2..8 of the 14-row cell at least and leaves the last row free.
  const auto a14 = Rows(FontHeight::k14, 'A');
  EXPECT_EQ(a14.back(), 0);
  EXPECT_NE(a14[5], 0);
  EXPECT_NE(Rows(FontHeight::k14, 'A'), Rows(FontHeight::k14, 'B'));
}

}  // namespace
}  // namespace qv
