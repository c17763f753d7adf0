// The text a person reads on the screen, as UTF-8, region by region in reading order: what the
// clipboard receives, what the web page gives screen readers and what the album prints under
// each picture. It is read from what the reader printed (the display's printed shadow on a
// graphics screen, the cells of the text screen), never from a copy of the texts.
#pragma once

#include <string>
#include <vector>

#include "machine/display.h"

namespace qv {

// A block of text that stands together on the screen: a paragraph, a column, a boxed notice.
struct TextRegion {
  int top_row = 0;  // 1-based, inclusive
  int bottom_row = 0;
  int left_column = 0;
  int right_column = 0;
  // The region's rows as UTF-8, without trailing blanks and without the indentation all its
  // rows share; an empty line stands for an empty row inside the region. A column of single
  // characters (a word printed downwards) reads as one line.
  std::vector<std::string> lines;
  bool operator==(const TextRegion&) const = default;
};

// Frame lines, box drawing, solid blocks and shaded areas carry no words and are left out
// (a lone shade cell stays: it marks something, such as a hidden number; the Enter key drawn
// with lines, "<─┘", is written "Enter"), and so are the rows
// of the page frame (Display::frame_rows). Text in a row that has a gap of four or more blank
// cells splits there; rows join a region where they overlap it, across at most one blank row
// (a row of lines or shading parts them).
// Regions are ordered by cutting the screen into stripes: top to bottom first, then left to
// right, as a person reads a page of columns.
std::vector<TextRegion> ScreenTextRegions(const Display& display);

// The regions as one text: each region's lines, regions separated by an empty line.
std::string ScreenText(const Display& display);

}  // namespace qv
