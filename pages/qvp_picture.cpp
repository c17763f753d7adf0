#include "pages/qvp_picture.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "art/graphics.h"
#include "machine/colours.h"
#include "pages/file_notice.h"
#include "services/print_at.h"
#include "services/screen_services.h"

namespace qv {
namespace {

constexpr int kFirstBrownByte = 60;   // "<": a brown stroke of 1
constexpr int kFirstWhiteByte = 158;  // a white stroke of 1

// Each stroke byte of the line is the macro of a colour and a move down by its length: both
// ends painted, the pen left at the end, where the next stroke starts.
void DrawColumn(const std::string& line, std::vector<MacroStroke>& strokes) {
  strokes.clear();
  for (const char character : line) {
    const int value = static_cast<unsigned char>(character);
    if (value >= kFirstWhiteByte) {
      strokes.push_back({kWhite, static_cast<std::int16_t>(value - kFirstWhiteByte + 1)});
    } else if (value >= kFirstBrownByte) {
      strokes.push_back({kBrown, static_cast<std::int16_t>(value - kFirstBrownByte + 1)});
    }
  }
  if (!strokes.empty()) DrawMacroStrokes(strokes);
}

// In the picture's place, right of the editorial's text (rows 5..8 stay clear up to column 64).
void ShowMissingPictureNotice() {
  constexpr int kColumn = 67;
  constexpr int kFirstRow = 5;
  const std::string lines[] = {"Picture file", kPictureFileName, "could not be", "read."};
  int row = kFirstRow;
  for (const std::string& line : lines) {
    PrintAt(row++, kColumn, line);
  }
}

}  // namespace

void DrawQvpPicture() {
  // The column position is a 16-bit integer: past 32767 it stays put, far outside the body.
  int x = kPictureLeftPx;
  const bool opened = OpenTextFile(kPictureFileName) == Outcome::kOk;
  PlotPoint(IntPoint{x, 0});
  if (!opened) {
    ShowMissingPictureNotice();
    return;
  }
  std::string line;
  std::vector<MacroStroke> strokes;
  bool readable = true;
  while (!AtFileEnd()) {
    if (ReadTextLine(line) != Outcome::kOk) {
      readable = false;
      break;
    }
    DrawColumn(line, strokes);
    if (x < std::numeric_limits<std::int16_t>::max()) ++x;
    PlotPoint(IntPoint{x, 0});
  }
  CloseTextFile();
  if (!readable) ShowMissingPictureNotice();
}

}  // namespace qv
