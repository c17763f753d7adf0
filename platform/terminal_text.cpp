#include "platform/terminal_text.h"

#include "platform/cp437.h"

namespace qv {
namespace {

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) to ANSI order.
constexpr int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

bool ShowsNothing(const TextCell& cell) {
  const bool blank = cell.character == ' ' || cell.character == 0 || cell.character == 255;
  return blank && ((cell.attribute >> 4) & 0x07) == 0;
}

std::string Sgr(std::uint8_t attribute) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  std::string sgr = "\x1B[0;";
  sgr += std::to_string(foreground < 8 ? 30 + kAnsiOf[foreground] : 90 + kAnsiOf[foreground - 8]);
  sgr += ';' + std::to_string(40 + kAnsiOf[background]);
  if (attribute & 0x80) sgr += ";5";
  return sgr + 'm';
}

}  // namespace

std::string TextScreenToAnsi(const Display& display) {
  int last_row = -1;
  int used_columns[25] = {};
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      if (!ShowsNothing(display.cells[row * kTextColumns + column])) {
        used_columns[row] = column + 1;
        last_row = row;
      }
    }
  }
  std::string out;
  for (int row = 0; row <= last_row; ++row) {
    int shown_attribute = -1;
    std::string characters;
    for (int column = 0; column < used_columns[row]; ++column) {
      const TextCell& cell = display.cells[row * kTextColumns + column];
      if (cell.attribute != shown_attribute) {
        out += Cp437ToUtf8(characters);
        characters.clear();
        out += Sgr(cell.attribute);
        shown_attribute = cell.attribute;
      }
      characters += static_cast<char>(cell.character == 0 ? ' ' : cell.character);
    }
    out += Cp437ToUtf8(characters);
    out += used_columns[row] > 0 ? "\x1B[0m\n" : "\n";
  }
  return out;
}

}  // namespace qv
