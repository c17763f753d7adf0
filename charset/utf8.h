// UTF-8, the one decoder and encoder of the program: the texts of the issue, typed text from the
// window and the browser, key scripts and code page 437 literals all go through it. Everything
// here is constexpr, so literals are checked while the program is compiled.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// One step through a UTF-8 text: the character there, or nullopt for a malformed, overlong or
// surrogate sequence; `length` is never 0, so a reader that skips a bad sequence moves on.
struct Utf8Step {
  std::optional<char32_t> code_point;
  std::size_t length = 1;
};

// The character that starts at byte `pos` (which must lie inside `text`). A bad sequence is
// as long as its lead byte says, within the text; a stray continuation byte is one byte long.
constexpr Utf8Step NextUtf8(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t length = 1;
  char32_t c = lead;
  if (lead >= 0xF0 && lead < 0xF8) {
    length = 4;
    c = lead & 0x07;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3;
    c = lead & 0x0F;
  } else if (lead >= 0xC0 && lead < 0xE0) {
    length = 2;
    c = lead & 0x1F;
  } else if (lead >= 0x80) {
    return {std::nullopt, 1};  // a continuation byte, or a lead no sequence has
  }
  if (pos + length > text.size()) return {std::nullopt, text.size() - pos};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return {std::nullopt, length};
    c = (c << 6) | (next & 0x3F);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kShortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {std::nullopt, length};
  return {c, length};
}

// The code point of a text that is exactly one character; nullopt otherwise.
constexpr std::optional<char32_t> OnlyCharacter(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const Utf8Step step = NextUtf8(text, 0);
  if (step.length != text.size()) return std::nullopt;
  return step.code_point;
}

// Appends the UTF-8 form of a code point (at most U+10FFFF).
constexpr void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace qv
