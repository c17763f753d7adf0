#include "art/title.h"

#include <cstdint>
#include <string>

#include "art/graphics.h"
#include "art/title_glyphs.h"
#include "machine/colours.h"
#include "machine/screen_geometry.h"
#include "services/issue_text.h"
#include "services/page_contract.h"
#include "services/print_at.h"
#include "services/screen_services.h"

// Outcomes of the drawing calls are not inspected: under the failure policy a failing step
// is abandoned and the title goes on with its next step.

namespace qv {
namespace {

constexpr int kFrameColour = kLightBlue;

// The leaf, drawn from its top point: down the right-hand edge, five units of stem bottom at
// angle 0, up the left-hand edge, then blind into the leaf and a red fill.
constexpr std::string_view kLeafMacro =
    "c4 ta-170 d-30 ta-67 d-15 ta-22 d45"
    "ta-45 u30 ta-180 d-15 ta-247 d30"
    "ta-202 d-30 ta-180 r-20 ta-45 u-30"
    "ta-158 d-15 ta-100 d44 ta-178 d-50"
    "ta L5"
    "ta178 u-50 ta100 d-44 ta158 d15"
    "ta45 u30 ta180 r-20 ta202 d30"
    "ta247 d-30 ta-180 u-15 ta45 d30"
    "ta22 u45 ta67 u-15 ta170 u-30"
    "ta bd40 p4,4";

// Pacing of the window: the whole title takes about two seconds to appear, the last part of
// it the shrinking oval. Headless runs are not paced.
constexpr int kFramePace_ms = 120;
constexpr int kBandPace_ms = 100;
constexpr int kInsidePace_ms = 120;
constexpr int kLeafPace_ms = 200;
constexpr int kTextPace_ms = 60;
constexpr int kGlyphPace_ms = 30;
constexpr int kBarPace_ms = 50;
constexpr int kMarkPace_ms = 40;
constexpr int kSailPace_ms = 80;
constexpr int kRingPace_ms = 7;

void DrawTheWord() {
  PlotPoint(IntPoint{28, 24}, kRed);
  RunDrawMacro("r32 g6 l12 g16 l8 e16 l12 e6");
  RunDrawMacro("bf2 p10,4 bh2");
  RunDrawMacro("br40");
  PaceDrawing(kGlyphPace_ms);
  PlotPoint(StepPoint{0, 0}, kRed);
  RunDrawMacro("r8 g9 r12 e9 r8 g22 l8 e9 l12 g9 l8 e22");
  RunDrawMacro("bf2 p10,4 bh2");
  RunDrawMacro("br36");
  PaceDrawing(kGlyphPace_ms);
  PlotPoint(StepPoint{0, 0}, kRed);
  RunDrawMacro("r32 g5 l24 g4 r16 g4 l16 g4 r24 g5 l32 e21");
  RunDrawMacro("bf2 p10,4");
  PaceDrawing(kGlyphPace_ms);
  PlotPoint(IntPoint{18, 48}, kRed);
  RunDrawMacro("r100 d4 l100 u4");
  RunDrawMacro("bf2 p10,4");
  PaceDrawing(kGlyphPace_ms);
}

// One glyph by the title-letter recipe: placed, outlined, its counter outlined, filled.
void DrawTitleLetter(const PlacedGlyph& placed, int outline_colour) {
  if (placed.placement == GlyphPlacement::kStep) {
    PlotPoint(StepPoint{placed.step_dx_px, placed.step_dy_px}, outline_colour);
  }
  if (!placed.prelude.empty()) RunDrawMacro(placed.prelude);
  RunDrawMacro(placed.glyph->outline);
  if (!placed.glyph->counter.empty()) RunDrawMacro(placed.glyph->counter);
  RunDrawMacro(placed.glyph->fill);
  PaceDrawing(kGlyphPace_ms);
}

void DrawTitleRow(const TitleRow& row) {
  PlotPoint(IntPoint{row.start_x_px, row.start_y_px}, row.start_colour);
  for (const PlacedGlyph& placed : row.glyphs) DrawTitleLetter(placed, row.outline_colour);
}

}  // namespace

void DrawLeafEmblem(int x, int y, int scale) {
  PlotPoint(IntPoint{x, y});
  RunDrawMacro("s=" + MacroRef(static_cast<std::int16_t>(scale)));
  RunDrawMacro(kLeafMacro);
}

void DrawTitleSequence() {
  SetScreenMode(Screen::kVga480);

  // The frame: two cut-corner outlines, a red band between them, white inside.
  PlotPoint(IntPoint{8, 0}, kFrameColour);
  RunDrawMacro("r623 f8 d443 g8 l623 h8 u443 e8");
  RunDrawMacro("bd12 br8 r608 f4 d427 g4 l608 h4 u427 e4");
  PaceDrawing(kFramePace_ms);
  PlotPoint(IntPoint{16, 4});
  RunDrawMacro("br4 c3");
  FloodFill(StepPoint{0, 0}, kRed, kFrameColour);
  PaceDrawing(kBandPace_ms);
  FloodFill(IntPoint{30, 30}, kWhite, kFrameColour);
  PaceDrawing(kInsidePace_ms);

  SetViewport(0, 0, 639, 479);
  DrawLeafEmblem(320, 120, 6);
  PaceDrawing(kLeafPace_ms);

  SetTextColour(kLightCyan);
  PrintAt(23, 23, IssueLine(IssueRole::kTitleSlogan, 0), LineEnd::kNo);
  PaceDrawing(kTextPace_ms);

  // Drops the leaf's scale and angle: the lettering is drawn at full size, unrotated.
  ResetWindow();
  SetViewport(8, 12, 632, 446);
  ResetViewport();

  DrawTheWord();
  DrawTitleRow(TitleRowQuorvane());
  DrawTitleRow(TitleRowCyber());
  DrawTitleRow(TitleRowWeekly());

  // The masthead bar: a light magenta frame two pixels wide at the sides, black inside.
  DrawLine(IntPoint{25, 391}, IntPoint{617, 421}, kLightMagenta, LineKind::kBoxOutline);
  DrawLine(IntPoint{24, 391}, IntPoint{616, 421}, kLightMagenta, LineKind::kBoxOutline);
  DrawLine(IntPoint{26, 392}, IntPoint{615, 420}, kBlack, LineKind::kFilledBox);
  PaceDrawing(kBarPace_ms);
  SetTextColour(kLightGreen);
  PrintAt(26, 6, IssueLine(IssueRole::kTitleMasthead, 0), LineEnd::kYes);
  PaceDrawing(kTextPace_ms);

  // The circled C before the publisher's notice, in the text colour 10.
  DrawCircle(IntPoint{208, 405}, 10);
  DrawCircle(IntPoint{208, 405}, 4, std::nullopt, Arc{0.6108652, 5.759586});
  PaceDrawing(kMarkPace_ms);

  // The sail. The circle leaves the pen on its centre (444, 186); the scale 3 of the small
  // letter still holds, so the blind move reaches (480, 150), inside the sail.
  DrawLine(IntPoint{534, 24}, IntPoint{444, 160}, kBlue);
  DrawLine(PenPoint{}, IntPoint{618, 160}, kBlue);
  DrawLine(PenPoint{}, IntPoint{599, 82}, kBlue);
  DrawCircle(IntPoint{444, 186}, 186, kBlue, Arc{0.580322, 1.0602875});
  PaceDrawing(kSailPace_ms);
  RunDrawMacro("be48 p14,1");
  PaceDrawing(kSailPace_ms);

  // The dark oval, shrinking ring by ring toward its centre.
  for (int radius = 44; radius >= 1; --radius) {
    DrawCircle(IntPoint{542, 101}, radius, kBlack, std::nullopt, 1.25);
    PaceDrawing(kRingPace_ms);
  }

  SetTextColour(kLightGreen);
  PrintAt(6, 67, "THE", LineEnd::kYes);
  PrintAt(7, 66, "FUTURE", LineEnd::kYes);
  PrintAt(8, 67, "NOW", LineEnd::kYes);

  SetTextColour(kLightMagenta);
  PrintAt(30, 50, " Press Any Key To Read .... ", LineEnd::kNo);

  ThePage().frameStyle = kGraphicsFrame;
}

}  // namespace qv
