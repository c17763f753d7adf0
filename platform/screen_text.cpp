#include "platform/screen_text.h"

#include "platform/cp437.h"

namespace qv {

std::string ScreenText(const Display& display) {
  const int rows = GeometryOf(display.screen).rows;
  std::string text;
  std::string pending_rows;  // empty rows are kept only when text follows them
  for (int row = 0; row < rows; ++row) {
    std::string line;
    for (int column = 0; column < kTextColumns; ++column) {
      const std::size_t at = static_cast<std::size_t>(row) * kTextColumns + column;
      std::uint8_t code = display.graphics() ? display.printed[at] : display.cells[at].character;
      // Shading and solid blocks carry no words: read them as blanks.
      if (code == 0 || code == 176 || code == 177 || code == 178 || code == 219) code = ' ';
      line += static_cast<char>(code);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.empty()) {
      pending_rows += '\n';
      continue;
    }
    if (!text.empty()) text += '\n' + pending_rows;  // leading empty rows are left out
    text += Cp437ToUtf8(line);
    pending_rows.clear();
  }
  return text;
}

}  // namespace qv
