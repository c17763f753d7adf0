#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "art/emblem.h"
#include "art/graphics.h"
#include "art/help_globe.h"
#include "art/index_book.h"
#include "machine/display.h"
#include "tests/art/art_screen.h"
#include "tests/art/golden_image.h"

namespace qv {
namespace {

using test::CountPixels;
using test::ExtentOf;
using test::UseGraphicsScreen;

TEST(ArtEmblem, BandedFlagWithTheLeaf) {
  UseGraphicsScreen(Screen::kEga350);
  DrawFrameEmblem();
  // Red bands with the dividing lines, the leaf within the white middle band.
  EXPECT_EQ(CountPixels(4, 0, 0, 30, 39), 31 * 40);
  EXPECT_EQ(CountPixels(4, 90, 0, 120, 39), 31 * 40);
  const test::Extent leaf = ExtentOf(4, 31, 0, 89, 39);
  EXPECT_EQ(leaf.left, 39);
  EXPECT_EQ(leaf.right, 83);
  EXPECT_EQ(leaf.top, 0);
  EXPECT_EQ(leaf.bottom, 39);
  EXPECT_EQ(CountPixels(15, 31, 0, 38, 39), 8 * 40);
  EXPECT_EQ(CountPixels(15, 84, 0, 89, 39), 6 * 40);
  // Filled, not just outlined: across the leaf's body every row is one red run.
  for (int y = 19; y <= 30; ++y) {
    const test::Extent row = ExtentOf(4, 31, y, 89, y);
    EXPECT_EQ(CountPixels(4, row.left, y, row.right, y), row.right - row.left + 1) << y;
  }
  EXPECT_EQ(CountPixels(0, 0, 0, 120, 39), 0);
  // Nothing outside its viewport.
  EXPECT_EQ(CountPixels(0, 121, 0, 639, 349) + CountPixels(0, 0, 40, 120, 349), 519 * 350 + 121 * 310);

  const GraphicsState& g = Graphics();
  EXPECT_EQ((std::array{g.left, g.top, g.right, g.bottom}), (std::array{0, 0, 120, 39}));
  EXPECT_FALSE(g.window.has_value());
  EXPECT_EQ(g.current_colour, 4);
  EXPECT_EQ(g.macro_scale, 9);
  test::ExpectScreenMatchesGolden("frame_emblem");
}

TEST(ArtEmblem, SamePictureWhateverCameBefore) {
  UseGraphicsScreen(Screen::kEga350);
  DrawFrameEmblem();
  const std::vector<std::string> fresh = test::Region(0, 0, 120, 39);

  UseGraphicsScreen(Screen::kEga350);
  ASSERT_EQ(RunDrawMacro("s3 ta45 c2 bd3 r7"), Outcome::kOk);
  DrawFrameEmblem();
  EXPECT_EQ(test::Region(0, 0, 120, 39), fresh);
}

TEST(ArtIndexBook, TiltedBookFilledBetweenItsLines) {
  UseGraphicsScreen(Screen::kEga350);
  ASSERT_EQ(SetViewport(0, 40, 639, 306), Outcome::kOk);
  DrawIndexBook();
  test::ExpectScreenMatchesGolden("index_book");
  const GraphicsState& g = Graphics();
  EXPECT_EQ((std::array{g.left, g.top, g.right, g.bottom}), (std::array{0, 40, 639, 306}));
  EXPECT_FALSE(g.window.has_value());
  EXPECT_EQ(g.current_colour, 6);
  EXPECT_EQ(g.macro_scale, 6);
  ASSERT_TRUE(g.macro_rotation.has_value());
  EXPECT_FLOAT_EQ(g.macro_rotation->cos_theta, std::cos(20 * 0.0174532924F));

  const test::Extent book = ExtentOf(4, 0, 40, 639, 306);
  EXPECT_EQ(book.left, 41);
  EXPECT_EQ(book.right, 276);
  EXPECT_EQ(book.top, 98);
  EXPECT_EQ(book.bottom, 261);
  // The spine's top is the placed pen.
  EXPECT_EQ(TheDisplay().Pixel(128, 120), 4);
  // Brown only inside the book; the rest of the body keeps the viewport's colour 9.
  const test::Extent brown = ExtentOf(6, 0, 40, 639, 306);
  EXPECT_GT(brown.left, book.left);
  EXPECT_LT(brown.right, book.right);
  EXPECT_GT(brown.top, book.top);
  EXPECT_LT(brown.bottom, book.bottom);
  const int red = CountPixels(4, 0, 40, 639, 306);
  const int brown_count = CountPixels(6, 0, 40, 639, 306);
  const int blue = CountPixels(9, 0, 40, 639, 306);
  EXPECT_GT(brown_count, 15000);  // both pages, not one strip between two lines
  EXPECT_EQ(red + brown_count + blue, 640 * 267);
  // Page parts that text lines cut off from the fill keep colour 9 inside the book: with the
  // outside painted over, some 9 is left, and no brown was reachable from outside.
  ASSERT_EQ(FloodFill(IntPoint{0, 0}, 1, 4), Outcome::kOk);
  const int enclosed = CountPixels(9, 0, 40, 639, 306);
  EXPECT_GT(enclosed, 0);
  EXPECT_EQ(CountPixels(1, 0, 40, 639, 306), blue - enclosed);
  EXPECT_EQ(CountPixels(6, 0, 40, 639, 306), brown_count);
}

TEST(ArtHelpGlobe, BlueGlobeInAWhiteBox) {
  UseGraphicsScreen(Screen::kEga350);
  DrawHelpGlobe();
  // The box outline at (0,40)-(240,164), white inside it outside the largest ellipse.
  EXPECT_EQ(CountPixels(4, 0, 40, 240, 40), 241);
  EXPECT_EQ(CountPixels(4, 0, 164, 240, 164), 241);
  EXPECT_EQ(CountPixels(4, 240, 40, 240, 164), 125);
  EXPECT_EQ(TheDisplay().Pixel(4, 44), 15);
  EXPECT_EQ(TheDisplay().Pixel(1, 163), 15);
  EXPECT_EQ(TheDisplay().Pixel(239, 41), 15);
  // The largest ellipse: 113 across, 40 down (factor 90/256) from the centre (120,102).
  // (The line through the middle of the globe reaches above and below it.)
  const test::Extent left_half = ExtentOf(4, 1, 41, 119, 163);
  EXPECT_EQ(left_half.left, 7);
  EXPECT_EQ(left_half.top, 62);
  EXPECT_EQ(left_half.bottom, 142);
  EXPECT_EQ(ExtentOf(4, 121, 41, 239, 163).right, 233);
  EXPECT_EQ(TheDisplay().Pixel(120, 62), 4);
  // Inside the globe the background stays; nothing beyond the box changes.
  EXPECT_EQ(TheDisplay().Pixel(60, 90), 0);
  EXPECT_EQ(TheDisplay().Pixel(120, 102), 4);
  EXPECT_EQ(CountPixels(0, 241, 0, 639, 349), 399 * 350);
  EXPECT_EQ(CountPixels(0, 0, 0, 240, 39) + CountPixels(0, 0, 165, 240, 349), 241 * 40 + 241 * 185);
  test::ExpectScreenMatchesGolden("help_globe");
}

}  // namespace
}  // namespace qv
