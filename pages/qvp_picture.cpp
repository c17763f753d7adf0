#include "pages/qvp_picture.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "art/graphics.h"
#include "machine/colours.h"
#include "pages/file_notice.h"
#include "services/print_at.h"
#include "services/screen_services.h"

namespace qv {
namespace {

constexpr int kFirstBrownByte = 60;   // "<": a brown stroke of 1
constexpr int kFirstWhiteByte = 158;  // a white stroke of 1

// What each byte of a column line draws.
const StrokeCodes& ColumnBytes() {
  static const StrokeCodes table = [] {
    StrokeCodes codes;
    for (int value = kFirstBrownByte; value < 256; ++value) {
      const bool white = value >= kFirstWhiteByte;
      const int length = white ? value - kFirstWhiteByte + 1 : value - kFirstBrownByte + 1;
      codes.Set(static_cast<std::uint8_t>(value),
                {static_cast<std::int16_t>(white ? kWhite : kBrown), static_cast<std::int16_t>(length)});
    }
    return codes;
  }();
  return table;
}

// Each stroke byte of the line is the macro of a colour and a move down by its length: both
// ends painted, the pen left at the end, where the next stroke starts.
void DrawColumn(std::string_view line) {
  DrawMacroStrokeCodes({reinterpret_cast<const std::uint8_t*>(line.data()), line.size()}, ColumnBytes());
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
  // The file is read whole, and each line drawn as it comes out of it.
  const Outcome read = ReadRemainingTextLines([&](std::string_view line) {
    DrawColumn(line);
    if (x < std::numeric_limits<std::int16_t>::max()) ++x;
    PlotPoint(IntPoint{x, 0});
  });
  CloseTextFile();
  if (read != Outcome::kOk) ShowMissingPictureNotice();
}

}  // namespace qv
