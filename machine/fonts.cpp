/*
 * Slices a glyph's rows from the generated tables: code 65 at height 14 starts at byte 910.
 */
#include "machine/fonts.h"

#include "machine/font_tables.h"

namespace qv {

std::span<const std::uint8_t> GlyphRows(FontHeight height, std::uint8_t code) {
  if (height == FontHeight::k14) return std::span(font_tables::kRows8x14).subspan(code * 14u, 14);
  return std::span(font_tables::kRows8x16).subspan(code * 16u, 16);
}

}  // namespace qv
