// Code page 437, the PC's character set: every code 0..255 has a glyph on screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The Unicode character that looks like the code's glyph (0x01 smiley, 0xB0 light shade, ...);
// code 0 maps to U+0000.
char32_t Cp437ToUnicode(std::uint8_t code);
// The code whose glyph is this Unicode character; ASCII maps to itself (control codes too).
std::optional<std::uint8_t> UnicodeToCp437(char32_t code_point);

std::string Cp437ToUtf8(std::string_view cp437);
// nullopt when the text is not valid UTF-8 or holds a character without a code page 437 glyph.
std::optional<std::string> Utf8ToCp437(std::string_view utf8);

}  // namespace qv
