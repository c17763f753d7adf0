/*
 * Checks the four-connected flood fill on small pictures drawn with Paint and on a full-screen
 * grating. Each test sets a graphics screen and viewport, calls FloodFill or FillFrom, then
 * compares regions, pixel counts, the pen and the current colour. The pen and colour follow the
 * call even when nothing is painted, and a bounded seed store ends with kOutOfMemory but keeps the
 * pixels it already painted.
 */
#include <gtest/gtest.h>

#include "art/flood_fill.h"
#include "art/graphics.h"
#include "machine/display.h"
#include "tests/art/art_screen.h"

namespace qv {
namespace {

using test::CountPixels;
using test::Region;
using test::UseGraphicsScreen;
using test::UseViewport;
using Rows = std::vector<std::string>;

// Paints `rows` (hex digits, '.' = 0) at the screen's top-left corner.
void Paint(const Rows& rows) {
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      const char c = rows[y][x];
      // Each character is read alone in base 16, which gives colours 0 to 15.
      TheDisplay().SetPixel(x, y, c == '.' ? 0 : static_cast<std::uint8_t>(std::stoi(std::string(1, c), nullptr, 16)));
    }
  }
}

TEST(ArtFloodFill, FourConnectedDiagonalOutlinesHold) {
  UseGraphicsScreen(Screen::kEga350);
  UseViewport(0, 0, 8, 8);
  // A diamond of diagonal steps: its pixels touch only at corners.
  Paint({
      "....4....",
      "...4.4...",
      "..4...4..",
      ".4.....4.",
      "4...7...4",
      ".4.....4.",
      "..4...4..",
      "...4.4...",
      "....4....",
  });
  // No border is given, so the paint colour 4 acts as the border. The fill moves only through side
  // neighbours, so the corner-touching outline holds and the 7 inside is painted over.
  ASSERT_EQ(FloodFill(IntPoint{4, 3}, 4), Outcome::kOk);
  EXPECT_EQ(Region(0, 0, 8, 8), (Rows{
                                    "....4....",
                                    "...444...",
                                    "..44444..",
                                    ".4444444.",
                                    "444444444",
                                    ".4444444.",
                                    "..44444..",
                                    "...444...",
                                    "....4....",
                                }));
  EXPECT_EQ(Graphics().pen_x, 4);
  EXPECT_EQ(Graphics().current_colour, 4);
}

TEST(ArtFloodFill, PaintsUpToTheBorderColourOverAnyOther) {
  UseGraphicsScreen(Screen::kEga350);
  UseViewport(0, 0, 6, 3);
  Paint({
      "..2.4..",
      ".2..4.3",
      "33..4..",
      "...44..",
  });
  // Any colour but 4 is filled over, so the 2s and 3s left of the wall become 6, while the 3 at
  // (6,1) beyond the wall stays.
  ASSERT_EQ(FloodFill(IntPoint{0, 0}, 6, 4), Outcome::kOk);
  EXPECT_EQ(Region(0, 0, 7, 4), (Rows{
                                    "66664...",
                                    "66664.3.",
                                    "66664...",
                                    "66644...",
                                    "........",
                                }));
}

TEST(ArtFloodFill, StartsThatDoNothing) {
  struct Case {
    const char* name;
    int x, y;
    int paint;
    std::optional<int> border;
  };
  // The third case uses the default border, which is the paint colour 4, and that is the seed
  // pixel's own colour.
  const Case cases[] = {
      {"on the border colour", 2, 0, 5, 4},
      {"outside the viewport", 8, 1, 5, 4},
      {"on the paint colour with the default border", 2, 0, 4, std::nullopt},
  };
  for (const Case& c : cases) {
    UseGraphicsScreen(Screen::kEga350);
    UseViewport(0, 0, 6, 3);
    Paint({"..4...."});
    ASSERT_EQ(FloodFill(IntPoint{c.x, c.y}, c.paint, c.border), Outcome::kOk) << c.name;
    EXPECT_EQ(CountPixels(4), 1) << c.name;
    EXPECT_EQ(CountPixels(5), 0) << c.name;
    // Even a start that paints nothing makes the paint colour current.
    EXPECT_EQ(Graphics().current_colour, c.paint) << c.name;
  }
}

TEST(ArtFloodFill, RunAlreadyInThePaintColourSearchesNoFurther) {
  UseGraphicsScreen(Screen::kEga350);
  UseViewport(0, 0, 4, 4);
  Paint({".....", ".....", "33333", ".....", "....."});
  // Rows 0 and 1 change. Row 2 is already all 3, so its run changes nothing, the search goes no
  // further, and rows 3 and 4 stay 0.
  ASSERT_EQ(FloodFill(IntPoint{0, 0}, 3, 4), Outcome::kOk);
  EXPECT_EQ(Region(0, 0, 4, 4), (Rows{"33333", "33333", "33333", ".....", "....."}));
}

TEST(ArtFloodFill, WorkAreaExhaustedStopsKeepingWhatWasPainted) {
  UseGraphicsScreen(Screen::kEga350);
  UseViewport(0, 0, 8, 3);
  // A comb: the open top row leads into four separate teeth.
  Paint({
      ".........",
      ".4.4.4.4.",
      ".4.4.4.4.",
      ".4.4.4.4.",
  });
  // After the nine-pixel top row, the row below opens five separate stretches, which is more than
  // three pending seeds can hold.
  EXPECT_EQ(FillFrom(0, 0, 2, 4, /*max_pending_seeds=*/3), Outcome::kOutOfMemory);
  EXPECT_EQ(Region(0, 0, 8, 0), (Rows{"222222222"}));
  UseGraphicsScreen(Screen::kEga350);
  UseViewport(0, 0, 8, 3);
  Paint({".........", ".4.4.4.4.", ".4.4.4.4.", ".4.4.4.4."});
  EXPECT_EQ(FillFrom(0, 0, 2, 4, /*max_pending_seeds=*/64), Outcome::kOk);
  // The nine top pixels plus five one-pixel columns three rows deep: 9 + 15 = 24.
  EXPECT_EQ(CountPixels(2, 0, 0, 8, 3), 9 + 3 * 5);
}

TEST(ArtFloodFill, WholeScreenFitsTheWorkArea) {
  // The worst pattern for pending seeds: every other pixel of every other row is border.
  UseGraphicsScreen(Screen::kVga480);
  for (int y = 1; y < 480; y += 2) {
    for (int x = 1; x < 640; x += 2) TheDisplay().SetPixel(x, y, 4);
  }
  ASSERT_EQ(FloodFill(IntPoint{0, 0}, 2, 4), Outcome::kOk);
  // Border covers the 320 × 240 pixels at odd x and odd y, and every other pixel must be painted.
  EXPECT_EQ(CountPixels(2), 640 * 480 - 320 * 240);
}

}  // namespace
}  // namespace qv
