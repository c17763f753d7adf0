#include <gtest/gtest.h>

#include <string>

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

struct PenMove {
  int dx, dy;
  bool operator==(const PenMove&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PenMove& m) { return out << "(" << m.dx << "," << m.dy << ")"; }

// Runs `macro` from the screen's centre and reports the outcome and where the pen went.
struct MacroResult {
  Outcome outcome;
  PenMove pen;
};
MacroResult RunFromCentre(Screen screen, const std::string& macro) {
  UseGraphicsScreen(screen);
  const int x = Graphics().pen_x;
  const int y = Graphics().pen_y;
  const Outcome outcome = RunDrawMacro(macro);
  return {outcome, {Graphics().pen_x - x, Graphics().pen_y - y}};
}

TEST(ArtDrawMacro, MovesCountsAndNumbers) {
  struct Case {
    Screen screen;
    std::string macro;
    PenMove pen;
  };
  const Case cases[] = {
      {Screen::kEga350, "u3 d5 l2 r7", {5, 2}},
      {Screen::kEga350, "e2f3g4h5", {-4, 0}},
      {Screen::kEga350, "d-30", {0, -30}},
      {Screen::kEga350, "u-50", {0, 50}},
      {Screen::kEga350, "r", {1, 0}},           // a count at the very end is 1
      {Screen::kEga350, "rd", {1, 1}},          // a letter after the command: count 1
      {Screen::kEga350, "U;", {0, 0}},          // no digits: 0
      {Screen::kEga350, "R 1 2 ;u2", {12, -2}}, // blanks between digits, ";" consumed
      {Screen::kEga350, "r+-+-3", {3, 0}},      // each "-" negates
      {Screen::kEga350, "S6 r5", {7, 0}},       // scale truncates toward zero
      {Screen::kEga350, "s6 r-5", {-7, 0}},
      {Screen::kEga350, "s3 r5 l-1", {3, 0}},
      {Screen::kEga350, "s=" + MacroRef(std::int16_t{6}) + "r5", {7, 0}},
      {Screen::kEga350, "r=" + MacroRef(2.5) + "d=" + MacroRef(-3.5), {2, -4}},  // halves to even
      {Screen::kEga350, "l-=" + MacroRef(std::int16_t{-9}), {-9, 0}},
      {Screen::kVga480, "d1234", {0, 1234}},
      {Screen::kVga480, "r12345", {12345, 0}},  // a fifth digit as the very last character
      {Screen::kEga350, "bm10,20", {10 - 320, 20 - 175}},  // absolute screen pixels
      {Screen::kEga350, "s8 m+3,-4", {6, -8}},  // relative: scaled like a move
      // Past the screen's left or top edge the pen still moves by whole pixels (-4.5 lies in
      // pixel -5): x -5 and y -3 here, not -4 and -2.
      {Screen::kEga350, "bm0,10 l5", {0 - 5 - 320, 10 - 175}},
      {Screen::kEga350, "bm10,0 u3", {10 - 320, 0 - 3 - 175}},
  };
  for (const Case& c : cases) {
    const MacroResult r = RunFromCentre(c.screen, c.macro);
    EXPECT_EQ(r.outcome, Outcome::kOk) << c.macro;
    EXPECT_EQ(r.pen, c.pen) << c.macro;
  }
}

TEST(ArtDrawMacro, InvalidArgumentStopsWhereItIs) {
  const std::string cases[] = {
      "s0", "s256", "s",  "s-4", "ta400", "ta-400", "t5",      "tb",
      "a4", "c",    "p4", "p4,", "q",     "r2,u2",  "m5",      "x",
      "r12345 ",    "r123456",   "s=" + MacroRefMacro("r"), "c=",
  };
  for (const std::string& tail : cases) {
    UseGraphicsScreen(Screen::kEga350);
    const std::string macro = "c2 r3 " + tail + " r40";
    EXPECT_EQ(RunDrawMacro(macro), Outcome::kInvalidArgument) << macro;
    // What was reached stays; nothing after the failing command runs.
    EXPECT_EQ(CountPixels(2), tail.starts_with("r2") ? 6 : 4) << macro;
    EXPECT_EQ(Graphics().pen_x, tail.starts_with("r2") ? 325 : 323) << macro;
  }
  // The text ending right after "ta".
  EXPECT_EQ(RunFromCentre(Screen::kEga350, "r3 ta").outcome, Outcome::kInvalidArgument);
  EXPECT_FALSE(Graphics().macro_rotation.has_value());
}

TEST(ArtDrawMacro, NumbersBeyondSixteenBitsOverflow) {
  for (const std::string& macro : {std::string("r99999"), "r-=" + MacroRef(std::int16_t{-32768}), "r=" + MacroRef(1e6)}) {
    EXPECT_EQ(RunFromCentre(Screen::kEga350, macro).outcome, Outcome::kOverflow) << macro;
  }
  // The pen cannot leave the 16-bit range either.
  EXPECT_EQ(RunFromCentre(Screen::kEga350, "s255 r9999").outcome, Outcome::kOverflow);
}

TEST(ArtDrawMacro, RotationCorrectsForTheScreenAspect) {
  struct Case {
    Screen screen;
    std::string macro;
    PenMove pen;
  };
  const Case cases[] = {
      {Screen::kEga350, "ta90 r10", {0, -7}},
      {Screen::kVga480, "ta90 r10", {0, -10}},
      {Screen::kEga350, "ta90 u10", {-14, 0}},
      {Screen::kVga480, "a1 u10", {-10, 0}},
      {Screen::kEga350, "ta-90 r10", {0, 7}},
      {Screen::kEga350, "a2 r10", {-10, 0}},
      {Screen::kEga350, "ta L5", {-5, 0}},       // "ta" then a letter: angle 0
      {Screen::kEga350, "ta30 r20 u20 l20 d20", {0, 0}},  // a closed figure closes
      {Screen::kVga480, "ta30 r20 u20 l20 d20", {0, 0}},
      {Screen::kEga350, "ta=" + MacroRef(std::int16_t{45}) + "r20 l20", {0, 0}},
  };
  for (const Case& c : cases) {
    const MacroResult r = RunFromCentre(c.screen, c.macro);
    EXPECT_EQ(r.outcome, Outcome::kOk) << c.macro;
    EXPECT_EQ(r.pen, c.pen) << c.macro;
  }
}

TEST(ArtDrawMacro, RotatedStepsCarryTheirFractions) {
  // At 30 degrees on the reading screen a right move of 1 is (0.866, -0.365) pixels: the pen
  // fraction decides each drawn pixel, and ten steps add up to the exact path.
  UseGraphicsScreen(Screen::kEga350);
  ASSERT_EQ(RunDrawMacro("ta30 r r r r r r r r r r"), Outcome::kOk);
  EXPECT_EQ(Graphics().pen_x, 320 + 9);  // 128 + 10 * 222 = 2348: 9 pixels and 44/256
  EXPECT_EQ(Graphics().pen_fraction_x, 44);
  EXPECT_EQ(Graphics().pen_y, 175 - 4);  // 128 - 10 * 94 = -812: -4 pixels
}

TEST(ArtDrawMacro, PrefixesAndColours) {
  UseGraphicsScreen(Screen::kEga350);
  test::PutPen(2, 2);
  // "p10,0" starts on its own border colour: it fills nothing but leaves colour 10.
  ASSERT_EQ(RunDrawMacro("c20 nr3 bd2 c1 r2 U; c300 bm9,0 p10,0 l2"), Outcome::kOk);
  EXPECT_EQ(Region(0, 0, 9, 4), (Rows{
                                    ".......AAA",
                                    "..........",
                                    "..FFFF....",
                                    "..........",
                                    "..111.....",
                                }));
  EXPECT_EQ(Graphics().current_colour, 10);
  // Pending prefixes do not survive into the next macro.
  Graphics().blind_pending = true;
  ASSERT_EQ(RunDrawMacro("d1"), Outcome::kOk);
  EXPECT_EQ(TheDisplay().Pixel(7, 1), 10);
}

TEST(ArtDrawMacro, DrawingThroughTheViewportEdgeThenFillingOutsideFillsNothing) {
  UseGraphicsScreen(Screen::kEga350);
  UseViewport(10, 10, 19, 19);  // the pen starts at (15, 15)
  ASSERT_EQ(RunDrawMacro("c4 r10 p2,4"), Outcome::kOk);
  EXPECT_EQ(Region(9, 15, 26, 15), (Rows{"......44444......."}));
  EXPECT_EQ(Graphics().pen_x, 25);
  EXPECT_EQ(CountPixels(2), 0);
  EXPECT_EQ(Graphics().current_colour, 2);
}

TEST(ArtDrawMacro, BlindMoveThenFillAtThePen) {
  UseGraphicsScreen(Screen::kEga350);
  UseViewport(0, 0, 9, 9);
  test::PutPen(0, 0);
  ASSERT_EQ(RunDrawMacro("c4 r9 d9 l9 u9 ta bd2 br2 p6,4"), Outcome::kOk);
  EXPECT_EQ(CountPixels(6, 0, 0, 9, 9), 8 * 8);
  EXPECT_EQ(Graphics().pen_x, 2);
  EXPECT_EQ(Graphics().pen_y, 2);
}

TEST(ArtDrawMacro, ViewportResetStartsMacrosUnscaledAndUnturned) {
  UseGraphicsScreen(Screen::kEga350);
  ASSERT_EQ(RunDrawMacro("s8 ta90 b"), Outcome::kOk);
  UseViewport(100, 100, 200, 151);  // what every viewport call does
  EXPECT_EQ(Graphics().pen_x, 150);
  EXPECT_EQ(Graphics().pen_y, 126);
  EXPECT_EQ(Graphics().pen_fraction_x, 128);
  EXPECT_FALSE(Graphics().blind_pending || Graphics().keep_pen_pending);
  ASSERT_EQ(RunDrawMacro("r10"), Outcome::kOk);
  EXPECT_EQ(Graphics().pen_x, 160);
  EXPECT_EQ(Graphics().pen_y, 126);
}

TEST(ArtDrawMacro, ExecutesReferencedMacrosWithinABoundedNesting) {
  UseGraphicsScreen(Screen::kEga350);
  ASSERT_EQ(RunDrawMacro("r2 x" + MacroRefMacro("d3 l1") + "u1"), Outcome::kOk);
  EXPECT_EQ(Graphics().pen_x, 321);
  EXPECT_EQ(Graphics().pen_y, 177);

  std::string nested = "r1";
  for (int depth = 0; depth < 40; ++depth) nested = "r1 x" + MacroRefMacro(nested);
  UseGraphicsScreen(Screen::kEga350);
  EXPECT_EQ(RunDrawMacro(nested), Outcome::kOutOfMemory);
  EXPECT_EQ(Graphics().pen_x, 320 + 17);  // the levels reached moved the pen before stopping
}

}  // namespace
}  // namespace qv
