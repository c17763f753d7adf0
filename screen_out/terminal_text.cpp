/*
 * Writes the text screen for a terminal. TerminalShapeOf reads the colour choice and width from
 * the environment and the tty. TextScreenToAnsi picks a window of columns with FirstShownColumn
 * and trims each row after its last visible cell. Runs of one attribute are gathered as CP437
 * bytes and converted to UTF-8 in one piece before the next SGR sequence.
 */
#include "screen_out/terminal_text.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "charset/cp437.h"
#include "machine/display.h"

namespace qv {
namespace {

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) to ANSI order.
constexpr int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int kTextRows = 25;

// Characters 0 and 255 print as nothing, like a space.
bool IsBlankCharacter(std::uint8_t character) { return character == ' ' || character == 0 || character == 255; }

// Without colour a blank shows nothing; with colour, only when its background is black.
bool ShowsNothing(const TextCell& cell, TerminalColour colour) {
  if (!IsBlankCharacter(cell.character)) return false;
  return colour == TerminalColour::kNone || ((cell.attribute >> 4) & 0x07) == 0;
}

// A cell that says something: not blank and not shading.
bool CarriesWords(const TextCell& cell) {
  // 176..178 are excluded as shading, so shaded areas do not widen the centred span.
  return !IsBlankCharacter(cell.character) && !(cell.character >= 176 && cell.character <= 178);
}

// Each sequence starts with a reset, so earlier blinking never carries over. For example, 0x1E
// gives "\x1B[0;93;44m": foreground 14 maps to 90+3 and background 1 to 40+4.
std::string Sgr(std::uint8_t attribute) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  std::string sgr = "\x1B[0;";
  sgr += std::to_string(foreground < 8 ? 30 + kAnsiOf[foreground] : 90 + kAnsiOf[foreground - 8]);
  sgr += ';' + std::to_string(40 + kAnsiOf[background]);
  if (attribute & 0x80) sgr += ";5";
  return sgr + 'm';
}

// The first column shown in `width` columns: the screen's words centred, or from their start
// when they are wider than the terminal.
int FirstShownColumn(const Display& display, int width) {
  // Words at columns 20..49 in 40 columns give (20+49+1)/2 - 20 = 15, so columns 15..54 are shown.
  // Words at 10..69 are wider than 40, so the window starts at 10.
  if (width >= kTextColumns) return 0;
  int left = kTextColumns, right = -1;
  for (int i = 0; i < kTextColumns * kTextRows; ++i) {
    if (!CarriesWords(display.cells[i])) continue;
    left = std::min(left, i % kTextColumns);
    right = std::max(right, i % kTextColumns);
  }
  if (right < 0) return 0;
  if (right - left + 1 > width) return left;
  return std::clamp((left + right + 1) / 2 - width / 2, 0, kTextColumns - width);
}

}  // namespace

TerminalShape TerminalShapeOf(int fd) {
  TerminalShape shape;
  const char* no_color = std::getenv("NO_COLOR");
  if (no_color != nullptr && no_color[0] != '\0') shape.colour = TerminalColour::kNone;
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    shape.columns = size.ws_col;
  } else if (const char* columns = std::getenv("COLUMNS"); columns != nullptr) {
    int value = 0;
    const char* end = columns + std::strlen(columns);
    // COLUMNS counts only if the whole string is a positive integer; "80x" is ignored.
    if (std::from_chars(columns, end, value).ptr == end && value > 0) shape.columns = value;
  }
  return shape;
}

std::string TextScreenToAnsi(const Display& display, const TerminalShape& shape) {
  // Clamping keeps first + width within the screen, so each column index stays inside a row.
  const int width = std::clamp(shape.columns, 1, kTextColumns);
  const int first = FirstShownColumn(display, width);
  const bool colour = shape.colour == TerminalColour::kAnsi;
  int last_row = -1;
  // 0 for a row that shows nothing; it then prints as a bare line end.
  int used_columns[kTextRows] = {};  // counted from `first`
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = first; column < first + width; ++column) {
      if (!ShowsNothing(display.cells[row * kTextColumns + column], shape.colour)) {
        used_columns[row] = column - first + 1;
        last_row = row;
      }
    }
  }
  std::string out;
  for (int row = 0; row <= last_row; ++row) {
    int shown_attribute = -1;
    std::string characters;
    for (int column = first; column < first + used_columns[row]; ++column) {
      const TextCell& cell = display.cells[row * kTextColumns + column];
      // A new SGR sequence is written only when the attribute changes, and the pending characters
      // are flushed before it.
      if (colour && cell.attribute != shown_attribute) {
        out += Cp437ToUtf8(characters);
        characters.clear();
        out += Sgr(cell.attribute);
        shown_attribute = cell.attribute;
      }
      characters += static_cast<char>(cell.character == 0 ? ' ' : cell.character);
    }
    out += Cp437ToUtf8(characters);
    // The reset only follows a row that wrote SGR, so empty rows stay a bare "\n".
    out += colour && used_columns[row] > 0 ? "\x1B[0m\n" : "\n";
  }
  return out;
}

}  // namespace qv
