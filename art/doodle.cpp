#include "art/doodle.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "art/graphics.h"
#include "machine/colours.h"
#include "services/issue_text.h"
#include "services/print_at.h"
#include "services/screen_services.h"

namespace qv {
namespace {

constexpr int kBodyBackground = kLightBlue;
constexpr int kCaptionRow = 4;
constexpr int kCaptionColumn = 6;
constexpr int kCaptionClearWidth = 69;

// The curve: t from 0 in steps of 0.01 while t does not exceed 6.28319, all reals 32-bit.
constexpr float kLastT = 6.28319F;
constexpr float kStepT = 0.01F;

// Tracing pace in a window: a short pause every few segments, about three seconds in all.
constexpr int kSegmentsPerPause = 8;
constexpr int kPausePerSegments_ms = 40;

struct CaptionLetter {
  int row;
  char letter;
};
// Down column 79 it reads THAT'S, HARD, WORK!; rows 11 and 16 stay empty.
constexpr CaptionLetter kVerticalCaption[] = {
    {5, 'T'},  {6, 'H'},  {7, 'A'},  {8, 'T'},  {9, '\''}, {10, 'S'}, {12, 'H'}, {13, 'A'},
    {14, 'R'}, {15, 'D'}, {17, 'W'}, {18, 'O'}, {19, 'R'}, {20, 'K'}, {21, '!'},
};
constexpr int kVerticalCaptionColumn = 79;

void ClearBodyBlue() {
  SetViewport(0, 40, 639, 306, kBodyBackground);
  ClearViewport();
}

// A colour 1..15, each equally likely: a draw of 0 or 16..20 is thrown away.
std::int16_t DrawSegmentColour() {
  for (;;) {
    const float scaled = static_cast<float>(RandomUnit()) * 20.0F;
    const auto colour = static_cast<std::int16_t>(std::nearbyint(scaled));  // halves to even
    if (colour >= 1 && colour <= 15) return colour;
  }
}

}  // namespace

void DrawDoodle() {
  // Both reset the macro state: the pen starts at the body's centre (320, 173).
  ClearBodyBlue();
  PrintAt(kCaptionRow, kCaptionColumn,
          " When There's No Work To Be Done, Doodling Makes An Editor Look Busy! ", LineEnd::kYes);

  SetWindow(0, 0, 100, 100, WindowForm::kYDown);
  int segments = 0;
  for (float t = 0.0F; !(t > kLastT); t += kStepT) {
    // Each real is stored as a 32-bit real once computed.
    const float r = static_cast<float>(std::exp(std::cos(double{t})) -
                                       double{2.1F} * std::cos(4.0 * double{t}) +
                                       std::pow(std::sin(double{t} / 30.0), 7));
    const float x = static_cast<float>(std::cos(double{t}) * double{r} - 2.0);
    const float y = static_cast<float>(std::sin(double{t}) * double{r});
    const float window_x = static_cast<float>(12.0 * double{x} + 65.0);
    const float window_y = static_cast<float>(12.0 * double{y} + 50.0);
    const std::int16_t colour = DrawSegmentColour();
    DrawLine(PenPoint{}, RealPoint{window_x, window_y}, colour);
    if (++segments % kSegmentsPerPause == 0) {
      PaceDrawing(kPausePerSegments_ms);
    }
  }
  ResetWindow();

  for (const CaptionLetter& letter : kVerticalCaption) {
    PrintAt(letter.row, kVerticalCaptionColumn, std::string(1, letter.letter), LineEnd::kYes);
  }
  PrintAt(kCaptionRow, kCaptionColumn, std::string(kCaptionClearWidth, ' '), LineEnd::kNo);
  PrintAt(kCaptionRow, kCaptionColumn, IssueLine(IssueRole::kDoodleNotice, 0), LineEnd::kYes);
}

}  // namespace qv
