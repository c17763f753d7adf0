#include "art/comments_panel.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "art/graphics.h"
#include "charset/cp437.h"
#include "machine/colours.h"
#include "services/print_at.h"
#include "services/screen_services.h"

namespace qv {
namespace {

constexpr int kPanelGrey = kLightGrey;
constexpr int kFrameWhite = kWhite;
// The fan's base point in panel pixels, and its number of steps.
constexpr int kBaseX = 54;
constexpr int kBaseY = 50;
constexpr double kBaseRadius = 50.0;
constexpr int kSteps = 50;
// With a clock that does not move between reseeds the same value would come back forever; after
// this many refused draws the source is left to run on so the panel always completes.
constexpr int kReseededTries = 64;

bool PanelColourAllowed(int colour) {
  return colour >= 1 && colour <= 15 && colour != kPanelGrey;
}

// A colour for step r: round(RandomUnit * r), halves to even, drawn until it is 1..15 and not
// the panel's grey; the source is reseeded from the clock before every draw.
std::int16_t DrawFanColour(float r) {
  for (int tries = 0;; ++tries) {
    if (tries < kReseededTries) ReseedFromClock();
    const float scaled = static_cast<float>(RandomUnit()) * r;
    const auto colour = static_cast<std::int16_t>(std::nearbyint(scaled));
    if (PanelColourAllowed(colour)) return colour;
  }
}

}  // namespace

void DrawCommentsCircles() {
  SetViewport(306, 40, 639, 212, kPanelGrey);
  // A white frame exactly on the panel's edges.
  SetWindow(136, 170, 470, 348, WindowForm::kYDown);
  DrawLine(RealPoint{136, 170}, RealPoint{470, 348}, kFrameWhite, LineKind::kBoxOutline);
  ResetWindow();

  PrintAt(4, 59, " VOICES from CYBERia ", LineEnd::kYes);
  PrintAt(5, 59, " " + std::string(19, U'▀'_cp437) + " ", LineEnd::kNo);

  for (int step = 1; step <= kSteps; ++step) {
    const auto r = static_cast<float>(step);
    const std::int16_t colour = DrawFanColour(r);
    // One family grows down and to the right, the other shrinks to a point at (4, 0).
    DrawCircle(IntPoint{kBaseX + step, kBaseY + step}, kBaseRadius + r, colour);
    DrawCircle(IntPoint{kBaseX - step, kBaseY - step}, kBaseRadius - r, colour);
  }

  PrintAt(9, 68, "   Send   ", LineEnd::kYes);
  PrintAt(10, 68, "    Us    ", LineEnd::kYes);
  PrintAt(11, 68, "   Your   ", LineEnd::kYes);
  PrintAt(12, 68, " Comments ", LineEnd::kYes);
  ResetViewport();
}

}  // namespace qv
