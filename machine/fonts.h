// The code page 437 screen fonts, built into the program from Debian's console fonts.
#pragma once

#include <cstdint>
#include <span>

namespace qv {

enum class FontHeight : std::uint8_t { k14 = 14, k16 = 16 };

// The glyph's rows, top first; bit 7 of a row is the leftmost of its 8 pixels.
std::span<const std::uint8_t> GlyphRows(FontHeight height, std::uint8_t code);

}  // namespace qv
