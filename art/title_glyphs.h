// The glyphs of the title lettering as drawing-macro data, and the rows they are set in.
//
// Every glyph follows one recipe: the pen stands on its start corner in the outline colour;
// `outline` is one closed clockwise outline back to that corner; `counter` (letters with a
// hole) moves blind to the hole, outlines it clockwise and moves blind back; `fill` moves
// blind into the stroke, fills it bounded by the outline colour and moves blind to where the
// next glyph of the row is placed from.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qv {

struct TitleGlyph {
  std::string_view letter;   // what the glyph shows
  std::string_view outline;
  std::string_view counter;  // "" for a glyph without a hole
  std::string_view fill;
};

// How a glyph's start corner is reached: by the row's starting point itself, or by a step of
// the pen (a point relative to it) in the row's outline colour.
enum class GlyphPlacement : std::uint8_t { kRowStart, kStep };

struct PlacedGlyph {
  const TitleGlyph* glyph;
  GlyphPlacement placement;
  int step_dx_px;
  int step_dy_px;
  std::string_view prelude;  // a macro run before the outline ("" for none)
};

struct TitleRow {
  int start_x_px;
  int start_y_px;
  int start_colour;
  int outline_colour;
  std::span<const PlacedGlyph> glyphs;
};

// Row 1: the slanted word QUORVANE, red in light green outlines (x 148..517, y 22..52).
const TitleRow& TitleRowQuorvane();
// Row 2: "CYBER-" in upright letters, light blue in light red outlines (x 32..440, y 88..152).
const TitleRow& TitleRowCyber();
// Row 3: "WEEKLy", the last letter small and blue (x 112..530, y 174..238).
const TitleRow& TitleRowWeekly();

}  // namespace qv
