// The title screen on the headless display: the frame, the leaf, the lettering, the sail,
// the oval, the texts, the state it leaves, the pacing, and the whole picture as a golden.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "art/graphics.h"
#include "art/title.h"
#include "frontends/headless/headless_backend.h"
#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "services/graphics_state.h"
#include "services/machine.h"
#include "services/page_contract.h"
#include "services/screen_services.h"
#include "tests/art/golden_image.h"
#include "tests/support/issue_pins.h"
#include "tests/support/session.h"

namespace qv {
namespace {

struct Box {
  int left, right, top, bottom;
  bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "x " << box.left << ".." << box.right << ", y " << box.top << ".." << box.bottom;
}

bool OneOf(int attribute, std::initializer_list<int> colours) {
  return std::find(colours.begin(), colours.end(), attribute) != colours.end();
}

// The smallest box around the pixels of the given colours inside `region`.
Box BoundingBox(const Display& display, Box region, std::initializer_list<int> colours) {
  Box box{region.right + 1, region.left - 1, region.bottom + 1, region.top - 1};
  for (int y = region.top; y <= region.bottom; ++y) {
    for (int x = region.left; x <= region.right; ++x) {
      if (!OneOf(display.Pixel(x, y), colours)) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

struct PixelFact {
  int x, y, attribute;
  const char* what;
};

class TitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DrawTitleSequence();
  }
  static int At(int x, int y) { return TheDisplay().Pixel(x, y); }
  static void ExpectPixels(std::span<const PixelFact> facts) {
    for (const PixelFact& fact : facts) {
      EXPECT_EQ(At(fact.x, fact.y), fact.attribute) << fact.what << " at " << fact.x << "," << fact.y;
    }
  }

  test::Session session_;
};

TEST_F(TitleTest, FrameHasRedBandBetweenItsOutlinesAndWhiteInside) {
  const PixelFact facts[] = {
      {0, 200, 9, "outer outline, left"},     {639, 200, 9, "outer outline, right"},
      {320, 0, 9, "outer outline, top"},      {320, 459, 9, "outer outline, bottom"},
      {12, 200, 9, "inner outline, left"},    {628, 200, 9, "inner outline, right"},
      {320, 12, 9, "inner outline, top"},     {320, 447, 9, "inner outline, bottom"},
      {14, 14, 9, "inner cut corner"},        {6, 200, 4, "band, left"},
      {634, 200, 4, "band, right"},           {320, 6, 4, "band, top"},
      {320, 453, 4, "band, bottom"},          {13, 13, 4, "band outside the inner cut"},
      {16, 4, 4, "default-colour pixel"},     {20, 4, 4, "where the band fill starts"},
      {2, 2, 0, "outside the outer cut"},     {639, 459, 0, "outside the outer cut"},
      {320, 470, 0, "below the frame"},       {15, 15, 15, "inside the inner cut"},
      {40, 300, 15, "inside"},                {620, 440, 15, "inside"},
  };
  ExpectPixels(facts);
}

TEST_F(TitleTest, LeafShowsBetweenAndBelowTheUprightRows) {
  // Its top and middle lie under rows 2 and 3, whose fills paint over it.
  const PixelFact facts[] = {
      {320, 120, 9, "top point, under the R"}, {320, 160, 4, "between the rows"},
      {320, 300, 4, "lower half"},             {320, 348, 4, "stem bottom"},
      {320, 349, 15, "below the stem"},
  };
  ExpectPixels(facts);
  EXPECT_EQ(BoundingBox(TheDisplay(), {150, 500, 239, 351}, {4}), (Box{237, 402, 239, 348}));
}

TEST_F(TitleTest, SailIsFilledYellowInsideItsBlueOutline) {
  const PixelFact facts[] = {
      {480, 150, 14, "the fill's start"}, {600, 150, 14, "right of the oval"},
      {540, 40, 14, "above the oval"},    {450, 158, 14, "bottom-left corner"},
      {534, 24, 1, "top corner"},         {444, 160, 1, "bottom-left corner"},
      {618, 160, 1, "bottom-right corner"}, {599, 82, 1, "where the arc begins"},
      {440, 150, 15, "left of the sail"}, {620, 60, 15, "outside the arc"},
      {530, 20, 15, "above the sail"},    {500, 170, 15, "below the sail"},
  };
  ExpectPixels(facts);
}

TEST_F(TitleTest, OvalIs44HighAnd35WideEachSideAndSpeckled) {
  const PixelFact facts[] = {
      {542, 57, 0, "top"},     {542, 56, 14, "above"},  {542, 145, 0, "bottom"},
      {542, 146, 14, "below"}, {507, 101, 0, "left"},   {506, 101, 14, "left of it"},
      {577, 101, 0, "right"},  {578, 101, 14, "right of it"},
  };
  ExpectPixels(facts);
  // The rings leave some pixels of the sail beneath; the tagline's cells are all repainted.
  int inside = 0;
  int kept = 0;
  for (int y = 57; y <= 145; ++y) {
    for (int x = 507; x <= 577; ++x) {
      const double u = (x - 542) / 35.0;
      const double v = (y - 101) / 44.0;
      if (u * u + v * v >= 1.0) continue;
      if (y >= 80 && y < 128 && x >= 520 && x < 576) continue;  // rows 6..8, columns 66..72
      ++inside;
      if (At(x, y) != 0) ++kept;
    }
  }
  EXPECT_GT(kept * 20, inside) << kept << " of " << inside << " pixels keep their colour";
  EXPECT_LT(kept * 8, inside) << kept << " of " << inside << " pixels keep their colour";
}

TEST_F(TitleTest, TaglineAndHintStandInTheirCells) {
  struct Printed {
    int row, column;
    std::string text;
    int colour;
  };
  const Printed texts[] = {
      {6, 67, "THE", 10},
      {7, 66, "FUTURE", 10},
      {8, 67, "NOW", 10},
      {30, 50, " Press Any Key To Read .... ", 13},
  };
  const Display& display = TheDisplay();
  for (const Printed& printed : texts) {
    std::string shown;
    for (std::size_t i = 0; i < printed.text.size(); ++i) {
      shown += static_cast<char>(display.printed[(printed.row - 1) * kTextColumns +
                                                 printed.column - 1 + i]);
    }
    EXPECT_EQ(shown, printed.text);
    // Each cell holds only its glyph's colour on attribute 0; a letter shows some of both.
    for (std::size_t i = 0; i < printed.text.size(); ++i) {
      const int left = (printed.column - 1 + static_cast<int>(i)) * 8;
      const int top = (printed.row - 1) * 16;
      int lit = 0;
      for (int y = top; y < top + 16; ++y) {
        for (int x = left; x < left + 8; ++x) {
          const int attribute = display.Pixel(x, y);
          ASSERT_TRUE(attribute == 0 || attribute == printed.colour)
              << "'" << printed.text[i] << "' at " << x << "," << y << " is " << attribute;
          if (attribute == printed.colour) ++lit;
        }
      }
      EXPECT_EQ(lit > 0, printed.text[i] != ' ') << "'" << printed.text[i] << "'";
    }
  }
  EXPECT_EQ(display.printed[(30 - 1) * kTextColumns + 77], 0) << "nothing after the hint";
}

TEST_F(TitleTest, LeavesTextColour13Scale3PenOnTheOvalAndTheGraphicsFrame) {
  EXPECT_EQ(TheDisplay().screen, Screen::kVga480);
  EXPECT_EQ(Graphics().default_foreground, 13);
  EXPECT_EQ(Graphics().macro_scale, 3);
  EXPECT_EQ(Graphics().pen_x, 542);
  EXPECT_EQ(Graphics().pen_y, 101);
  EXPECT_EQ(ThePage().frameStyle, 1);
}

TEST_F(TitleTest, LetteringRowsLandOnTheirSpans) {
  struct Span {
    const char* what;
    Box region;
    std::initializer_list<int> colours;
    Box expected;
  };
  const Span spans[] = {
      {"QUORVANE", {140, 530, 15, 60}, {4, 10}, {148, 517, 22, 52}},
      {"Q and U", {140, 234, 15, 60}, {4, 10}, {148, 234, 22, 50}},
      {"ORVANE", {250, 530, 15, 60}, {4, 10}, {250, 517, 24, 52}},
      {"row 2", {20, 460, 80, 160}, {9, 12}, {32, 440, 88, 152}},
      {"hyphen bar", {368, 460, 80, 160}, {9, 12}, {372, 440, 110, 122}},
      {"row 3", {100, 540, 165, 245}, {1, 9, 12}, {112, 530, 174, 238}},
      {"small y", {488, 540, 165, 245}, {1, 12}, {494, 530, 202, 238}},
      {"small y's fill", {488, 540, 165, 245}, {1}, {495, 529, 203, 237}},
  };
  for (const Span& span : spans) {
    EXPECT_EQ(BoundingBox(TheDisplay(), span.region, span.colours), span.expected) << span.what;
  }
}

// Splits a band of the lettering into the areas its outline colour encloses (4-connected,
// as the fill spreads): the area reached from the band's edge is the background, every other
// area is either a glyph's stroke (all fill colour) or a counter (no fill colour at all).
struct Areas {
  int strokes = 0;
  int counters = 0;
  int mixed = 0;                  // part filled, part not: a stroke the fill did not reach
  int fill_in_background = 0;     // fill colour outside every glyph: a leak
};

Areas EnclosedAreas(const Display& display, Box band, int outline, std::initializer_list<int> fills) {
  const int width = band.right - band.left + 1;
  const int height = band.bottom - band.top + 1;
  std::vector<int> area(static_cast<std::size_t>(width) * height, -1);
  auto index = [&](int x, int y) { return static_cast<std::size_t>(y - band.top) * width + (x - band.left); };
  Areas areas;
  int next_area = 0;
  for (int y0 = band.top; y0 <= band.bottom; ++y0) {
    for (int x0 = band.left; x0 <= band.right; ++x0) {
      if (display.Pixel(x0, y0) == outline || area[index(x0, y0)] >= 0) continue;
      // Flood this area, noting whether it touches the band's edge and what it holds.
      bool edge = false;
      int filled = 0;
      int other = 0;
      std::deque<std::pair<int, int>> todo{{x0, y0}};
      area[index(x0, y0)] = next_area;
      while (!todo.empty()) {
        const auto [x, y] = todo.front();
        todo.pop_front();
        if (x == band.left || x == band.right || y == band.top || y == band.bottom) edge = true;
        (OneOf(display.Pixel(x, y), fills) ? filled : other) += 1;
        const std::pair<int, int> neighbours[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& [nx, ny] : neighbours) {
          if (nx < band.left || nx > band.right || ny < band.top || ny > band.bottom) continue;
          if (display.Pixel(nx, ny) == outline || area[index(nx, ny)] >= 0) continue;
          area[index(nx, ny)] = next_area;
          todo.emplace_back(nx, ny);
        }
      }
      ++next_area;
      if (edge) {
        areas.fill_in_background += filled;
      } else if (other == 0) {
        ++areas.strokes;
      } else if (filled == 0) {
        ++areas.counters;
      } else {
        ++areas.mixed;
      }
    }
  }
  return areas;
}

TEST_F(TitleTest, EveryGlyphIsFilledAndNoFillLeaks) {
  struct Row {
    const char* what;
    Box band;
    int outline;
    std::initializer_list<int> fills;
    int strokes, counters;
  };
  const Row rows[] = {
      {"QUORVANE", {140, 525, 18, 56}, 10, {4}, 8, 4},   // counters of Q, O, R, A
      {"CYBER-", {24, 448, 82, 158}, 12, {9}, 6, 3},     // two in B, one in R
      {"WEEKLy", {104, 538, 168, 244}, 12, {9, 1}, 6, 0},
  };
  for (const Row& row : rows) {
    const Areas areas = EnclosedAreas(TheDisplay(), row.band, row.outline, row.fills);
    EXPECT_EQ(areas.strokes, row.strokes) << row.what;
    EXPECT_EQ(areas.counters, row.counters) << row.what;
    EXPECT_EQ(areas.mixed, 0) << row.what;
    EXPECT_EQ(areas.fill_in_background, 0) << row.what;
  }
  // A leak would reach the white ground all around the lettering.
  const PixelFact ground[] = {
      {150, 70, 15, ""}, {30, 160, 15, ""}, {100, 250, 15, ""},
      {600, 300, 15, ""}, {450, 60, 15, ""}, {140, 20, 15, ""},
  };
  ExpectPixels(ground);
}

// Any change that moves a pixel of the title shows here (QV_WRITE_GOLDEN=1 rewrites it).
TEST_F(TitleTest, WholeScreenMatchesTheGoldenImage) {
  QV_PINS_JANUARY_9();  // the masthead and slogan are the issue's
  test::ExpectScreenMatchesGolden("title");
}

// ------------------------------------------------------------------------------------------

TEST(LeafEmblem, DrawsTheRotatedLeafAtScaleSixAndLeavesItsState) {
  test::Session session;
  SetScreenMode(Screen::kVga480);
  DrawLeafEmblem(320, 120, 6);
  EXPECT_EQ(BoundingBox(TheDisplay(), {0, 639, 0, 479}, {4}), (Box{230, 409, 120, 348}));
  // Filled: the middle of the leaf and its stem are red, its notches are not.
  EXPECT_EQ(TheDisplay().Pixel(320, 200), 4);
  EXPECT_EQ(TheDisplay().Pixel(320, 340), 4);
  EXPECT_EQ(Graphics().macro_scale, 6);
  ASSERT_TRUE(Graphics().macro_rotation.has_value()) << "angle 0 is set, not cleared";
  EXPECT_EQ(Graphics().macro_rotation->cos_theta, 1.0F);
  EXPECT_EQ(Graphics().current_colour, 4);
  EXPECT_EQ(Graphics().pen_x, 320);
  EXPECT_EQ(Graphics().pen_y, 180);
}

// A backend that records how the title paces itself.
class PaceRecorder final : public Backend {
 public:
  void Step(const Display& display, Keyboard& keyboard) override { inner_.Step(display, keyboard); }
  void WaitForKey(const Display& display, Keyboard& keyboard) override { inner_.WaitForKey(display, keyboard); }
  void Poll(const Display& display, Keyboard& keyboard) override { inner_.Poll(display, keyboard); }
  void WaitWhilePaused(const Display& display, Keyboard& keyboard) override {
    inner_.WaitWhilePaused(display, keyboard);
  }
  void PaceDrawing(const Display& display, Keyboard&, int duration_ms) override {
    paces.push_back({duration_ms, display.Pixel(542, 57)});
  }
  void Bell() override {}
  double SecondsSinceMidnight() override { return inner_.SecondsSinceMidnight(); }
  void ShowFinalScreen(const Display&) override {}

  struct Pace {
    int duration_ms;
    int oval_top;  // the top pixel of the oval's outermost ring when the pause began
  };
  std::vector<Pace> paces;

 private:
  HeadlessBackend inner_;
};

TEST(TitlePacing, TakesAboutTwoSecondsAndEndsWithTheOvalShrinking) {
  PaceRecorder recorder;
  const Session session(recorder);
  DrawTitleSequence();
  int total_ms = 0;
  for (const auto& pace : recorder.paces) total_ms += pace.duration_ms;
  EXPECT_GE(total_ms, 1500);
  EXPECT_LE(total_ms, 2500);
  // The last 44 pauses follow the rings, one each; the pause before them shows the sail.
  ASSERT_GE(recorder.paces.size(), 45U);
  const std::size_t first_ring = recorder.paces.size() - 44;
  EXPECT_EQ(recorder.paces[first_ring - 1].oval_top, 14);
  for (std::size_t i = first_ring; i < recorder.paces.size(); ++i) {
    EXPECT_EQ(recorder.paces[i].oval_top, 0) << "pause " << i;
  }
}

}  // namespace
}  // namespace qv
