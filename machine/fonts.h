// The code page 437 screen fonts, built into the program from Debian's console fonts.
#pragma once

#include <cstdint>
#include <span>

#include "machine/font_tables.h"

namespace qv {

enum class FontHeight : std::uint8_t { k14 = 14, k16 = 16 };

// The glyph's rows, top first; bit 7 of a row is the leftmost of its 8 pixels. Inline: every
// printed cell looks its glyph up.
inline std::span<const std::uint8_t> GlyphRows(FontHeight height, std::uint8_t code) {
  if (height == FontHeight::k14) return std::span(font_tables::kRows8x14).subspan(code * 14u, 14);
  return std::span(font_tables::kRows8x16).subspan(code * 16u, 16);
}

}  // namespace qv
