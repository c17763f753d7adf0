// How a caller's variable travels inside a macro text: a marker byte that no macro text
// contains, a kind byte, then the value's bytes (little-endian). MacroRef builds it; the
// interpreter reads it back after "=" or "X".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

namespace qv {

inline constexpr char kMacroRefMarker = '\x01';
inline constexpr char kMacroRefInteger = 'i';  // then 2 bytes
inline constexpr char kMacroRefReal = 'r';     // then the 8 bytes of a double
inline constexpr char kMacroRefText = 's';     // then a 4-byte length and the bytes

using MacroRefValue = std::variant<std::int16_t, double, std::string_view>;

// Reads the reference starting at text[pos] (the marker); on success advances pos past it.
// False, with pos unchanged, if no complete reference starts there.
bool ReadMacroRef(std::string_view text, std::size_t& pos, MacroRefValue& value);

}  // namespace qv
