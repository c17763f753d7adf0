// Reading a PC Screen Font (PSF version 1 or 2, gzip-compressed or plain) with its Unicode table.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv::fontgen {

struct PsfFont {
  int width_px = 0;
  int height_px = 0;
  int bytes_per_row = 0;
  std::vector<std::vector<std::uint8_t>> glyphs;  // each height_px * bytes_per_row bytes
  // Every single code point of the Unicode table -> the first glyph that carries it.
  std::map<char32_t, int> glyph_of;
};

// nullopt with `error` set when the file cannot be read or is not a PSF font.
std::optional<PsfFont> LoadPsf(const std::string& path, std::string& error);
// Parses the bytes of an uncompressed font.
std::optional<PsfFont> ParsePsf(const std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace qv::fontgen
