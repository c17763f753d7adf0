/*
 * Converts whole texts between code page 437 and UTF-8, one character at a time through the
 * lookups of cp437.h.
 */
#include "charset/cp437.h"

namespace qv {

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (const char ch : cp437) AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(ch)));
  return out;
}

std::optional<std::string> Utf8ToCp437(std::string_view utf8) {
  std::string out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Utf8Step step = NextUtf8(utf8, pos);
    // Malformed UTF-8 and characters without a glyph both yield nullopt for the whole text.
    const auto code = step.code_point ? UnicodeToCp437(*step.code_point) : std::nullopt;
    if (!code) return std::nullopt;
    out += static_cast<char>(*code);
    pos += step.length;
  }
  return out;
}

}  // namespace qv
