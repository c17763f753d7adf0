// Code page 437, the PC's character set: every code 0..255 has a glyph on screen. Texts of the
// reader are written as they read, in UTF-8, and converted: at compile time for literals
// ("» + «"_cp437), at run time for text from outside (typed keys, key scripts).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "charset/utf8.h"

namespace qv {

// Unicode look-alikes of the 256 glyphs, in code order (0x01 smiley, 0xB0 light shade, ...);
// code 0 maps to U+0000.
inline constexpr std::array<char32_t, 256> kCp437Unicode = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

constexpr char32_t Cp437ToUnicode(std::uint8_t code) { return kCp437Unicode[code]; }

namespace cp437_table {

struct Glyph {
  char32_t unicode;
  std::uint8_t code;
};

// The codes 1..255 by the code point of their glyph, for a binary search; sorted stably, so
// where two codes share a glyph the lower comes first.
inline constexpr auto kByUnicode = [] {
  std::array<Glyph, 255> glyphs{};
  for (std::size_t code = 1; code < 256; ++code) {
    glyphs[code - 1] = {kCp437Unicode[code], static_cast<std::uint8_t>(code)};
  }
  for (std::size_t i = 1; i < glyphs.size(); ++i) {
    for (std::size_t j = i; j > 0 && glyphs[j].unicode < glyphs[j - 1].unicode; --j) {
      const Glyph moved = glyphs[j];
      glyphs[j] = glyphs[j - 1];
      glyphs[j - 1] = moved;
    }
  }
  return glyphs;
}();

}  // namespace cp437_table

// The code whose glyph is this Unicode character; ASCII maps to itself (control codes too).
constexpr std::optional<std::uint8_t> UnicodeToCp437(char32_t code_point) {
  if (code_point < 0x80) return static_cast<std::uint8_t>(code_point);
  const auto& glyphs = cp437_table::kByUnicode;
  std::size_t low = 0;
  std::size_t high = glyphs.size();
  while (low < high) {  // the first glyph not below the code point
    const std::size_t middle = low + (high - low) / 2;
    if (glyphs[middle].unicode < code_point) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low == glyphs.size() || glyphs[low].unicode != code_point) return std::nullopt;
  return glyphs[low].code;
}

std::string Cp437ToUtf8(std::string_view cp437);
// nullopt when the text is not valid UTF-8 or holds a character without a code page 437 glyph.
std::optional<std::string> Utf8ToCp437(std::string_view utf8);

namespace cp437_literal {

// The UTF-8 text of a literal, as a template argument.
template <std::size_t N>
struct Utf8Text {
  char bytes[N]{};
  consteval Utf8Text(const char (&text)[N]) {  // NOLINT: converts from the literal on purpose
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
  constexpr std::string_view view() const { return {bytes, N - 1}; }
};

// Not constexpr on purpose: a literal that reaches it does not compile, and the compiler's
// message names it.
void MalformedUtf8OrCharacterWithoutCodePage437Glyph();

constexpr std::uint8_t CodeAt(std::string_view utf8, std::size_t& pos) {
  const Utf8Step step = NextUtf8(utf8, pos);
  const auto code = step.code_point ? UnicodeToCp437(*step.code_point) : std::nullopt;
  if (!code) MalformedUtf8OrCharacterWithoutCodePage437Glyph();
  pos += step.length;
  return *code;
}

constexpr std::size_t Length(std::string_view utf8) {
  std::size_t length = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++length) CodeAt(utf8, pos);
  return length;
}

template <Utf8Text utf8>
inline constexpr auto kConverted = [] {
  std::array<char, Length(utf8.view())> out{};
  std::size_t pos = 0;
  for (char& c : out) c = static_cast<char>(CodeAt(utf8.view(), pos));
  return out;
}();

}  // namespace cp437_literal

// A code page 437 text written as it reads: "»P«"_cp437 is "\xAFP\xAE".
template <cp437_literal::Utf8Text utf8>
consteval std::string_view operator""_cp437() {
  const auto& converted = cp437_literal::kConverted<utf8>;
  return {converted.data(), converted.size()};
}

// One code page 437 character written as it reads: U'▓'_cp437 is '\xB2'.
consteval char operator""_cp437(char32_t character) {
  const auto code = UnicodeToCp437(character);
  if (!code) cp437_literal::MalformedUtf8OrCharacterWithoutCodePage437Glyph();
  return static_cast<char>(*code);
}

}  // namespace qv
