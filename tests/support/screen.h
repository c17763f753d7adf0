// Reading back what is on the screen, for every test: the text the services printed into the
// cells, the attributes of pixels and cells, and pictures of small regions as text.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "machine/display.h"
#include "services/machine.h"

namespace qv::test {

// The characters last printed into `count` cells from (row, column), both counted from 1; a
// cell never printed shows as '.'.
inline std::string PrintedAt(int row, int column, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    const std::uint8_t code = TheDisplay().printed[static_cast<std::size_t>((row - 1) * kTextColumns + column - 1 + i)];
    text.push_back(code == 0 ? '.' : static_cast<char>(code));
  }
  return text;
}

// The code last printed into one cell; 0 where nothing was printed.
inline std::uint8_t PrintedCode(int row, int column) {
  return TheDisplay().printed[static_cast<std::size_t>((row - 1) * kTextColumns + column - 1)];
}

// As PrintedAt, with the cells never printed at the end left out.
inline std::string PrintedUpTo(int row, int column, int count) {
  while (count > 0 && PrintedCode(row, column + count - 1) == 0) --count;
  return PrintedAt(row, column, count);
}
inline std::string PrintedRow(int row) { return PrintedUpTo(row, 1, kTextColumns); }

// One cell of the text screen.
inline const TextCell& CellAt(int row, int column) {
  return TheDisplay().cells[static_cast<std::size_t>((row - 1) * kTextColumns + (column - 1))];
}

inline int Pixel(int x, int y) { return TheDisplay().Pixel(x, y); }

// How many pixels of the rectangle x0..x1, y0..y1 (inclusive; the whole screen by default) have
// the attribute.
inline int CountPixels(int attribute, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
  const Display& display = TheDisplay();
  if (x1 < 0) x1 = display.width_px() - 1;
  if (y1 < 0) y1 = display.height_px() - 1;
  int count = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) count += display.Pixel(x, y) == attribute ? 1 : 0;
  }
  return count;
}

// The attributes painted in one text cell of a graphics screen.
inline std::set<int> CellAttributes(int row, int column) {
  const Display& display = TheDisplay();
  const int cell_height = GeometryOf(display.screen).cell_height_px;
  std::set<int> attributes;
  for (int y = (row - 1) * cell_height; y < row * cell_height; ++y) {
    for (int x = (column - 1) * 8; x < column * 8; ++x) attributes.insert(display.Pixel(x, y));
  }
  return attributes;
}

// The attributes of one cell other than the background 0.
inline std::set<int> InksOfCell(int row, int column) {
  std::set<int> inks = CellAttributes(row, column);
  inks.erase(0);
  return inks;
}

// A glyph cell printed in `foreground` on a graphics screen: only that colour and attribute 0.
inline std::set<int> GlyphIn(int foreground) { return {0, foreground}; }

// Rows of the screen region x0..x1, y0..y1: '.' for attribute `background`, else the
// attribute as a hex digit.
inline std::vector<std::string> Region(int x0, int y0, int x1, int y1, std::uint8_t background = 0) {
  std::vector<std::string> rows;
  for (int y = y0; y <= y1; ++y) {
    std::string row;
    for (int x = x0; x <= x1; ++x) {
      const std::uint8_t a = TheDisplay().Pixel(x, y);
      row += a == background ? '.' : "0123456789ABCDEF"[a];
    }
    rows.push_back(row);
  }
  return rows;
}

// Leftmost, rightmost, top and bottom pixel of `attribute` within a region; -1 each if none.
struct Extent {
  int left = -1, top = -1, right = -1, bottom = -1;
};
inline Extent ExtentOf(std::uint8_t attribute, int x0, int y0, int x1, int y1) {
  Extent e;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (TheDisplay().Pixel(x, y) != attribute) continue;
      if (e.left < 0 || x < e.left) e.left = x;
      if (e.right < 0 || x > e.right) e.right = x;
      if (e.top < 0 || y < e.top) e.top = y;
      if (e.bottom < 0 || y > e.bottom) e.bottom = y;
    }
  }
  return e;
}

}  // namespace qv::test
