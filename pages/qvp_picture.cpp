#include "pages/qvp_picture.h"

#include <cstdint>
#include <limits>
#include <string>

#include "art/graphics.h"
#include "pages/file_notice.h"
#include "platform/colours.h"
#include "services/print_at.h"
#include "services/screen_services.h"

namespace qv {
namespace {

constexpr int kFirstBrownByte = 60;   // "<": a brown stroke of 1
constexpr int kFirstWhiteByte = 158;  // a white stroke of 1

// One stroke: from the pen straight down by `length_px`, both ends painted, pen left at the end.
void DrawStroke(int colour, int length_px) {
  RunDrawMacro("c=" + MacroRef(static_cast<std::int16_t>(colour)) + "d=" +
               MacroRef(static_cast<std::int16_t>(length_px)));
}

void DrawColumn(const std::string& line) {
  for (const char character : line) {
    const int value = static_cast<unsigned char>(character);
    if (value >= kFirstWhiteByte) {
      DrawStroke(kWhite, value - kFirstWhiteByte + 1);
    } else if (value >= kFirstBrownByte) {
      DrawStroke(kBrown, value - kFirstBrownByte + 1);
    }
  }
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
  bool readable = true;
  while (!AtFileEnd()) {
    if (ReadTextLine(line) != Outcome::kOk) {
      readable = false;
      break;
    }
    DrawColumn(line);
    if (x < std::numeric_limits<std::int16_t>::max()) ++x;
    PlotPoint(IntPoint{x, 0});
  }
  CloseTextFile();
  if (!readable) ShowMissingPictureNotice();
}

}  // namespace qv
