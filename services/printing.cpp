// Printing at the text cursor: glyphs, the control codes, the pending-wrap flag and the
// scrolling text viewport; the cursor calls of the services.
#include <string>

#include "machine/backend.h"
#include "machine/display.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "services/services_state.h"
#include "services/session.h"

namespace qv {
namespace {

constexpr int kTabWidth = 8;

int ScreenRows() { return GeometryOf(TheDisplay().screen).rows; }

// Every character first carries out a pending wrap, except a line end, which is that same
// line end, and 12, which clears the viewport anyway.
void ResolvePendingWrap() {
  if (Services().pending_wrap) PrintLineEnd();
}

void PrintGlyph(std::uint8_t code) {
  ResolvePendingWrap();
  ServicesState& services = Services();
  PaintCell(services.row, services.column, code);
  if (services.column == kTextColumns) {
    services.pending_wrap = true;  // nothing scrolls until something follows
  } else {
    ++services.column;
  }
}

void HomeCursor() {
  ServicesState& services = Services();
  services.row = services.first_row;
  services.column = 1;
  services.pending_wrap = false;
}

}  // namespace

void PrintLineEnd() {
  ServicesState& services = Services();
  services.pending_wrap = false;
  services.column = 1;
  // The bottom row of the text viewport, or the last screen row below it, scrolls the
  // viewport instead of moving down; the cursor keeps its row.
  if (services.row >= services.last_row) {
    ScrollTextViewport();
  } else {
    ++services.row;
  }
}

void PrintCharacter(std::uint8_t code) {
  ServicesState& services = Services();
  switch (code) {
    case 7:
      ResolvePendingWrap();
      TheBackend().Bell();
      return;
    case 9:
      // Blanks up to the next tab stop (columns 9, 17, ...), at least one.
      do {
        PrintGlyph(' ');
      } while (!services.pending_wrap && (services.column - 1) % kTabWidth != 0);
      return;
    case 10:
    case 13:
      PrintLineEnd();  // a pending wrap is this same line end, not one more
      return;
    case 11:
      ResolvePendingWrap();
      HomeCursor();
      return;
    case 12:
      ClearTextRows(services.first_row, services.last_row);
      HomeCursor();
      return;
    case 28:
      ResolvePendingWrap();
      if (services.column < kTextColumns) ++services.column;
      return;
    case 29:
      ResolvePendingWrap();
      if (services.column > 1) --services.column;
      return;
    case 30:
      ResolvePendingWrap();
      if (services.row > services.first_row) --services.row;
      return;
    case 31:
      ResolvePendingWrap();
      if (services.row < services.last_row) ++services.row;
      return;
    default:
      PrintGlyph(code);
  }
}

// The codes PrintCharacter carries out rather than painting.
bool IsControl(char code) {
  switch (static_cast<std::uint8_t>(code)) {
    case 7: case 9: case 10: case 11: case 12: case 13: case 28: case 29: case 30: case 31: return true;
    default: return false;
  }
}

void PrintCharacters(std::string_view text) {
  // Runs of glyphs are painted a row's part at a time, as PrintGlyph paints them one by one.
  while (!text.empty()) {
    if (IsControl(text.front())) {
      PrintCharacter(static_cast<std::uint8_t>(text.front()));
      text.remove_prefix(1);
      continue;
    }
    ResolvePendingWrap();
    ServicesState& services = Services();
    std::size_t count = 1;
    const auto room = static_cast<std::size_t>(kTextColumns - services.column + 1);
    while (count < text.size() && count < room && !IsControl(text[count])) ++count;
    PaintCells(services.row, services.column, text.substr(0, count));
    services.column += static_cast<int>(count);
    if (services.column > kTextColumns) {
      services.column = kTextColumns;
      services.pending_wrap = true;  // nothing scrolls until something follows
    }
    text.remove_prefix(count);
  }
}

void EraseBehindCursor() {
  ServicesState& services = Services();
  if (services.pending_wrap) {
    services.pending_wrap = false;  // the last glyph stands in column 80 itself
  } else if (services.column > 1) {
    --services.column;
  } else if (services.row > services.first_row) {
    --services.row;
    services.column = kTextColumns;
  } else {
    return;
  }
  PaintCell(services.row, services.column, ' ');
}

Outcome SetTextCursor(int row, int column) {
  CheckBetweenSteps();
  ServicesState& services = Services();
  const bool row_ok =
      (row >= services.first_row && row <= services.last_row) || row == ScreenRows();
  if (!row_ok || column < 1 || column > kTextColumns) return Outcome::kInvalidArgument;
  services.row = row;
  services.column = column;
  services.pending_wrap = false;
  return Outcome::kOk;
}

TextPosition GetTextCursor() {
  CheckBetweenSteps();
  const ServicesState& services = Services();
  return {services.row, services.pending_wrap ? 1 : services.column};
}

void PrintText(std::string_view text, LineEnd line_end) {
  CheckBetweenSteps();
  PrintCharacters(text);
  if (line_end == LineEnd::kYes) PrintLineEnd();
}

void PrintBlanks(int count) {
  CheckBetweenSteps();
  for (int i = 0; i < count; ++i) PrintCharacter(' ');
}

void PrintNumberField(int value, int width) {
  CheckBetweenSteps();
  // Right-aligned without a sign position; a value wider than the field prints whole.
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), ' ');
  PrintCharacters(digits);
}

TextViewport GetTextViewport() {
  const ServicesState& services = Services();
  return {services.first_row, services.last_row};
}

}  // namespace qv
