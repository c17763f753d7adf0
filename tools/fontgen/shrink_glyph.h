// Deriving a 14-row glyph from a 16-row one, for the few code page 437 glyphs the 14-row
// console font lacks.
#pragma once

#include <array>
#include <cstdint>

namespace qv::fontgen {

// Drops two rows. The 14-row console font draws most glyphs as the 16-row font does with its
// two bottom rows cut off (same baseline), so blank bottom rows go first, then blank top rows;
// where a glyph fills its cell, rows repeating their neighbour go, so no stroke is cut away.
std::array<std::uint8_t, 14> ShrinkGlyph16To14(const std::array<std::uint8_t, 16>& rows);

}  // namespace qv::fontgen
