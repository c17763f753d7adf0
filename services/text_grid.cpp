// The text grid over the three screens: painting a cell, scrolling the text viewport and
// clearing rows, in the cells of the text screen or the pixels of a graphics screen. Also keeps
// the display's text shadow (what was printed where) in step with the picture.
#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string_view>

#include "machine/display.h"
#include "machine/fonts.h"
#include "services/machine.h"
#include "services/services_state.h"

namespace qv {
namespace {

constexpr int kCellWidthPx = 8;

// Text-mode attribute byte: background low three bits, foreground 0..15, blink for 16..31.
std::uint8_t TextAttribute(int foreground, int background) {
  const int blink = (foreground & 16) != 0 ? 0x80 : 0;
  return static_cast<std::uint8_t>(blink | ((background & 7) << 4) | (foreground & 15));
}

// The attribute cleared text cells take: blanks in the current colours, not blinking.
std::uint8_t BlankAttribute() {
  const ServicesState& services = Services();
  return TextAttribute(services.foreground & 15, services.background);
}

// Each glyph row byte spread over 8 pixel bytes of 0 or 1, leftmost pixel first in memory;
// multiplied by the foreground it is the row's 8 attributes at once.
constexpr std::array<std::uint64_t, 256> kSpreadBits = [] {
  std::array<std::uint64_t, 256> table{};
  for (int bits = 0; bits < 256; ++bits) {
    // Byte k of the little-endian word is pixel k (every target we build for is little-endian).
    for (int bit = 0; bit < 8; ++bit) {
      if (bits & (0x80 >> bit)) table[bits] |= std::uint64_t{1} << (8 * bit);
    }
  }
  return table;
}();

FontHeight FontOf(Screen screen) {
  return screen == Screen::kVga480 ? FontHeight::k16 : FontHeight::k14;
}
// A graphics screen's cells are as high as its font's glyphs.
static_assert(GeometryOf(Screen::kEga350).cell_height_px == static_cast<int>(FontHeight::k14));
static_assert(GeometryOf(Screen::kVga480).cell_height_px == static_cast<int>(FontHeight::k16));

// A glyph's rows of 8 pixels from the cell's top left pixel down, each written at once: its
// set bits in the foreground, the rest attribute 0. The row count is fixed, so the rows unroll.
template <int kRows>
void PaintGlyph(std::uint8_t* top_left, std::size_t stride, std::span<const std::uint8_t, kRows> rows,
                std::uint8_t foreground) {
  for (int line = 0; line < kRows; ++line, top_left += stride) {
    const std::uint64_t attributes = kSpreadBits[rows[line]] * foreground;
    std::memcpy(top_left, &attributes, sizeof attributes);
  }
}

std::uint8_t* PixelRow(Display& display, int y) {
  return display.pixels.data() + static_cast<std::size_t>(y) * display.width_px();
}

void ClearShadowRows(Display& display, int first, int last) {
  std::fill(display.printed.begin() + (first - 1) * kTextColumns,
            display.printed.begin() + last * kTextColumns, 0);
}

}  // namespace

void PaintCell(int row, int column, std::uint8_t code) { PaintCells(row, column, std::string_view(reinterpret_cast<const char*>(&code), 1)); }

void PaintCells(int row, int column, std::string_view codes) {
  Display& display = TheDisplay();
  const ServicesState& services = Services();
  const int index = (row - 1) * kTextColumns + (column - 1);
  std::memcpy(display.printed.data() + index, codes.data(), codes.size());
  display.generation += codes.size();
  if (!display.graphics()) {
    const std::uint8_t attribute = TextAttribute(services.foreground, services.background);
    for (std::size_t i = 0; i < codes.size(); ++i) {
      display.cells[index + i] = TextCell{static_cast<std::uint8_t>(codes[i]), attribute};
    }
    return;
  }
  const FontHeight font = FontOf(display.screen);
  const auto foreground = static_cast<std::uint8_t>(services.foreground & 15);
  const auto stride = static_cast<std::size_t>(display.width_px());
  std::uint8_t* top_left = PixelRow(display, (row - 1) * static_cast<int>(font)) + (column - 1) * kCellWidthPx;
  for (const char code : codes) {
    const auto glyph = GlyphRows(font, static_cast<std::uint8_t>(code));
    if (font == FontHeight::k14) {
      PaintGlyph<14>(top_left, stride, glyph.first<14>(), foreground);
    } else {
      PaintGlyph<16>(top_left, stride, glyph.first<16>(), foreground);
    }
    top_left += kCellWidthPx;
  }
}

void ScrollTextViewport() {
  Display& display = TheDisplay();
  const ServicesState& services = Services();
  const int first = services.first_row;
  const int last = services.last_row;
  ++display.generation;
  std::memmove(display.printed.data() + (first - 1) * kTextColumns,
               display.printed.data() + first * kTextColumns,
               static_cast<std::size_t>(last - first) * kTextColumns);
  std::fill_n(display.printed.begin() + (last - 1) * kTextColumns, kTextColumns, 0);
  if (!display.graphics()) {
    std::copy(display.cells.begin() + first * kTextColumns,
              display.cells.begin() + last * kTextColumns,
              display.cells.begin() + (first - 1) * kTextColumns);
    std::fill_n(display.cells.begin() + (last - 1) * kTextColumns, kTextColumns,
                TextCell{' ', BlankAttribute()});
    return;
  }
  const int cell_height_px = GeometryOf(display.screen).cell_height_px;
  const std::size_t row_bytes = static_cast<std::size_t>(display.width_px()) * cell_height_px;
  std::uint8_t* top = PixelRow(display, (first - 1) * cell_height_px);
  std::memmove(top, top + row_bytes, row_bytes * (last - first));
  std::memset(PixelRow(display, (last - 1) * cell_height_px), 0, row_bytes);
}

void ClearTextRows(int first, int last) {
  Display& display = TheDisplay();
  ++display.generation;
  ClearShadowRows(display, first, last);
  if (!display.graphics()) {
    std::fill(display.cells.begin() + (first - 1) * kTextColumns,
              display.cells.begin() + last * kTextColumns, TextCell{' ', BlankAttribute()});
    return;
  }
  const int cell_height_px = GeometryOf(display.screen).cell_height_px;
  std::uint8_t* top = PixelRow(display, (first - 1) * cell_height_px);
  std::memset(top, 0,
              static_cast<std::size_t>(display.width_px()) * cell_height_px * (last - first + 1));
}

void ForgetPrintedUnder(int left, int top, int right, int bottom) {
  Display& display = TheDisplay();
  const ScreenGeometry geometry = GeometryOf(display.screen);
  for (int row = 1; row <= geometry.rows; ++row) {
    const int centre_y = (row - 1) * geometry.cell_height_px + geometry.cell_height_px / 2;
    if (centre_y < top || centre_y > bottom) continue;
    for (int column = 1; column <= kTextColumns; ++column) {
      const int centre_x = (column - 1) * kCellWidthPx + kCellWidthPx / 2;
      if (centre_x >= left && centre_x <= right) {
        display.printed[(row - 1) * kTextColumns + (column - 1)] = 0;
      }
    }
  }
}

}  // namespace qv
