// The generated glyph tables (built from the console fonts at build time): 256 glyphs in
// code page 437 order, one byte per row, bit 7 leftmost.
#pragma once

#include <array>
#include <cstdint>

namespace qv::font_tables {
extern const std::array<std::uint8_t, 256 * 16> kRows8x16;
extern const std::array<std::uint8_t, 256 * 14> kRows8x14;
}  // namespace qv::font_tables
