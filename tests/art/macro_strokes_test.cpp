// The picture renderer's strokes drawn at once, and as byte codes through a table, against the
// same strokes run as macro texts ("c=" colour "d=" length): the same pixels, pen and state in
// every drawing state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/graphics.h"
#include "machine/display.h"
#include "tests/art/art_screen.h"

namespace qv {
namespace {

struct StrokeCase {
  const char* name;
  Screen screen;
  int left, top, right, bottom;  // the viewport
  int pen_x, pen_y;
  std::string setup;  // a macro run first: scale, angle, blind steps that leave pen fractions
  std::vector<MacroStroke> strokes;
  bool draws = true;  // false: every stroke lies outside the viewport
};

std::ostream& operator<<(std::ostream& out, const StrokeCase& c) { return out << c.name; }

struct Result {
  Outcome outcome;
  std::vector<std::uint8_t> pixels;
  int pen_x, pen_y;
  int fraction_x, fraction_y;
  int colour, scale;
  bool turned, blind, keep_pen;
  bool operator==(const Result&) const = default;
};

enum class Way { kAtOnce, kAsCodes, kAsMacroTexts };

// Code i is stroke i; code 255 has none and stands between every two, passed over.
constexpr std::uint8_t kNoStroke = 255;
Outcome DrawAsCodes(const std::vector<MacroStroke>& strokes) {
  StrokeCodes table;
  std::vector<std::uint8_t> codes = {kNoStroke};
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    table.Set(static_cast<std::uint8_t>(i), strokes[i]);
    codes.push_back(static_cast<std::uint8_t>(i));
    codes.push_back(kNoStroke);
  }
  return DrawMacroStrokeCodes(codes, table);
}

Result Draw(const StrokeCase& c, Way way) {
  test::UseGraphicsScreen(c.screen, 9);
  test::UseViewport(c.left, c.top, c.right, c.bottom);
  test::PutPen(c.pen_x, c.pen_y);
  EXPECT_EQ(RunDrawMacro(c.setup), Outcome::kOk);
  Graphics().blind_pending = true;  // left over: a macro drops pending prefixes when it starts
  Outcome outcome = Outcome::kOk;
  if (way == Way::kAtOnce) {
    outcome = DrawMacroStrokes(c.strokes);
  } else if (way == Way::kAsCodes) {
    outcome = DrawAsCodes(c.strokes);
  } else {
    for (const MacroStroke& stroke : c.strokes) {
      const Outcome one = RunDrawMacro("c=" + MacroRef(stroke.colour) + "d=" + MacroRef(stroke.down_units));
      if (outcome == Outcome::kOk) outcome = one;
    }
  }
  const GraphicsState& g = Graphics();
  return {outcome, TheDisplay().pixels, g.pen_x, g.pen_y, g.pen_fraction_x, g.pen_fraction_y,
          g.current_colour, g.macro_scale, g.macro_rotation.has_value(), g.blind_pending, g.keep_pen_pending};
}

class ArtMacroStrokes : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(ArtMacroStrokes, AtOnceAsTheirMacroTexts) {
  const Result at_once = Draw(GetParam(), Way::kAtOnce);
  const Result as_texts = Draw(GetParam(), Way::kAsMacroTexts);
  EXPECT_EQ(at_once.outcome, as_texts.outcome);
  EXPECT_TRUE(at_once.pixels == as_texts.pixels) << "the pixels differ";
  EXPECT_EQ(at_once.pen_x, as_texts.pen_x);
  EXPECT_EQ(at_once.pen_y, as_texts.pen_y);
  EXPECT_TRUE(at_once == as_texts) << "the drawing state differs";
  // Something was drawn unless the column lies outside the viewport: not all clipped away.
  const bool drew = test::CountPixels(9) < static_cast<int>(at_once.pixels.size());
  EXPECT_EQ(drew, GetParam().draws);
  const Result as_codes = Draw(GetParam(), Way::kAsCodes);
  EXPECT_TRUE(as_codes.pixels == as_texts.pixels) << "the pixels differ as codes";
  EXPECT_TRUE(as_codes == as_texts) << "the drawing state differs as codes";
}

// Codes without a stroke change nothing, not even the pending prefixes a macro would drop.
TEST(ArtMacroStrokeCodes, CodesWithoutAStrokeChangeNothing) {
  test::UseGraphicsScreen(Screen::kEga350, 9);
  test::PutPen(100, 100);
  Graphics().blind_pending = true;
  const std::vector<std::uint8_t> before = TheDisplay().pixels;
  const std::vector<std::uint8_t> codes = {1, 2, 3};
  EXPECT_EQ(DrawMacroStrokeCodes(codes, StrokeCodes{}), Outcome::kOk);
  EXPECT_TRUE(TheDisplay().pixels == before);
  EXPECT_EQ(Graphics().pen_x, 100);
  EXPECT_EQ(Graphics().pen_y, 100);
  EXPECT_TRUE(Graphics().blind_pending);
}

const std::vector<MacroStroke> kColumn = {{6, 12}, {15, 1}, {6, 98}, {15, 40}, {6, 3}, {15, 77}};

INSTANTIATE_TEST_SUITE_P(
    States, ArtMacroStrokes,
    ::testing::Values(
        StrokeCase{"AsThePictureDrawsThem", Screen::kEga350, 0, 40, 639, 306, 526, 40, "", kColumn},
        StrokeCase{"ClippedAtTheBodyBottom", Screen::kEga350, 0, 40, 639, 306, 600, 200, "", kColumn},
        StrokeCase{"Scaled", Screen::kEga350, 0, 40, 639, 306, 300, 40, "s6", kColumn},
        StrokeCase{"TurnedWithFractions", Screen::kEga350, 0, 40, 639, 306, 320, 60, "s5 ta33 bu1 br3", kColumn},
        StrokeCase{"TurnedOnTheTallScreen", Screen::kVga480, 0, 0, 639, 479, 100, 50, "ta-70 s3 bl1", kColumn},
        StrokeCase{"ColoursBeyondFifteen", Screen::kEga350, 0, 0, 639, 349, 10, 10, "",
                   {{20, 5}, {-1, 5}, {255, 5}, {7, 5}}},
        StrokeCase{"UpwardAndNothing", Screen::kEga350, 0, 0, 639, 349, 50, 300, "",
                   {{3, -40}, {5, 0}, {2, 10}}},
        // The first stroke would take the pen past 16 bits and fails; the next ones still draw,
        // the last back up onto the screen.
        StrokeCase{"PenBeyondSixteenBits", Screen::kEga350, 0, 0, 639, 349, 300, 32700, "",
                   {{6, 98}, {15, 40}, {6, -32500}}},
        // Runs that start above the viewport or end below it, and the screen's last row.
        StrokeCase{"CrossingTheViewportTop", Screen::kEga350, 0, 40, 639, 306, 526, 0, "",
                   {{6, 30}, {15, 12}, {6, 5}, {15, 300}, {6, 40}}},
        StrokeCase{"CrossingTheViewportBottomUpwards", Screen::kEga350, 0, 40, 639, 306, 526, 340, "",
                   {{6, -50}, {15, -10}, {6, -400}}},
        StrokeCase{"DownToTheScreensLastRow", Screen::kEga350, 0, 0, 639, 349, 639, 0, "",
                   {{6, 349}, {15, 1}, {6, 5}}},
        StrokeCase{"TheViewportsEdgeColumns", Screen::kEga350, 100, 40, 200, 306, 100, 50, "", kColumn},
        StrokeCase{"RightOfTheViewport", Screen::kEga350, 100, 40, 200, 306, 201, 50, "", kColumn, false},
        StrokeCase{"LeftOfTheViewport", Screen::kEga350, 100, 40, 200, 306, 99, 50, "", kColumn, false},
        StrokeCase{"OffTheScreen", Screen::kEga350, 0, 0, 639, 349, 640, 10, "", kColumn, false},
        StrokeCase{"ScaledDownToNothingAndBack", Screen::kEga350, 0, 0, 639, 349, 30, 30, "s1",
                   {{6, 3}, {15, -3}, {6, 7}, {15, -7}, {4, 9}}},
        // Scaled to nothing: a stroke of no length paints one pixel, the last one's stays.
        StrokeCase{"ZeroLengthStrokes", Screen::kEga350, 0, 0, 639, 349, 30, 30, "s1",
                   {{6, 3}, {15, 2}, {4, 9}, {5, 4}, {2, 1}}},
        StrokeCase{"EndingAboveTheViewport", Screen::kEga350, 0, 40, 639, 306, 100, 0, "", {{6, 10}, {15, 29}}, false},
        StrokeCase{"EndingOnTheViewportTop", Screen::kEga350, 0, 40, 639, 306, 100, 0, "", {{6, 10}, {15, 30}}},
        StrokeCase{"StartingBelowTheViewport", Screen::kEga350, 0, 40, 639, 306, 100, 307, "", {{6, 10}}, false},
        StrokeCase{"ScaledPastSixteenBits", Screen::kEga350, 0, 0, 639, 349, 30, 30, "s255",
                   {{6, 500}, {15, 20}, {6, -20}}}),
    [](const ::testing::TestParamInfo<StrokeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv
