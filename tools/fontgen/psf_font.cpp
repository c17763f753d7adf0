/*
 * Turns the bytes of a PC Screen Font into a PsfFont. LoadPsf reads the whole file through zlib,
 * which also passes plain files through, and ParsePsf decodes the version 1 or 2 header and slices
 * the glyph bitmaps. The Unicode table after the glyphs goes to ReadTable1 or ReadTable2, which
 * fill glyph_of. Each failure returns nullopt with a message in `error`, which LoadPsf prefixes
 * with the path.
 */
#include "psf_font.h"

#include <zlib.h>

#include <string_view>

#include "charset/utf8.h"

namespace qv::fontgen {
namespace {

// Little-endian read; callers check that four bytes exist at `at`.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

// PSF1 table: per glyph, 16-bit code points, 0xFFFE starts a combining sequence, 0xFFFF ends.
bool ReadTable1(const std::vector<std::uint8_t>& b, std::size_t pos, PsfFont& font) {
  // Glyphs are listed in order, so the glyph index is just a counter; bytes running out before a
  // glyph's 0xFFFF make the whole table malformed.
  for (int glyph = 0; glyph < static_cast<int>(font.glyphs.size()); ++glyph) {
    bool in_sequence = false;
    for (;;) {
      if (pos + 2 > b.size()) return false;
      const char32_t value = b[pos] | (b[pos + 1] << 8);
      pos += 2;
      if (value == 0xFFFF) break;
      if (value == 0xFFFE) { in_sequence = true; continue; }
      // Members of a combining sequence are skipped, and try_emplace keeps the first glyph when
      // two glyphs list the same code point.
      if (!in_sequence) font.glyph_of.try_emplace(value, glyph);
    }
  }
  return true;
}

// PSF2 table: per glyph, UTF-8 characters, 0xFE starts a sequence, 0xFF ends.
bool ReadTable2(const std::vector<std::uint8_t>& b, std::size_t pos, PsfFont& font) {
  for (int glyph = 0; glyph < static_cast<int>(font.glyphs.size()); ++glyph) {
    bool in_sequence = false;
    for (;;) {
      if (pos >= b.size()) return false;
      if (b[pos] == 0xFF) { ++pos; break; }
      if (b[pos] == 0xFE) { ++pos; in_sequence = true; continue; }
      // NextUtf8 decodes at `pos` within the whole buffer; an undecodable byte rejects the table.
      const std::string_view rest(reinterpret_cast<const char*>(b.data()), b.size());
      const Utf8Step step = NextUtf8(rest, pos);
      if (!step.code_point) return false;
      pos += step.length;
      if (!in_sequence) font.glyph_of.try_emplace(*step.code_point, glyph);
    }
  }
  return true;
}

}  // namespace

std::optional<PsfFont> ParsePsf(const std::vector<std::uint8_t>& b, std::string& error) {
  PsfFont font;
  std::size_t glyph_count = 0;
  std::size_t header_size = 0;
  bool has_table = false;
  int version = 0;
  // Version 1: bit 0 of the mode byte means 512 glyphs, bit 1 or bit 2 means a table follows, and
  // glyphs are always 8 pixels wide.
  if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
    version = 1;
    glyph_count = (b[2] & 0x01) ? 512 : 256;
    has_table = (b[2] & 0x06) != 0;
    font.width_px = 8;
    font.height_px = b[3];
    header_size = 4;
  } else if (b.size() >= 32 && Le32(b, 0) == 0x864AB572u) {
    version = 2;
    header_size = Le32(b, 8);
    has_table = (Le32(b, 12) & 1) != 0;
    glyph_count = Le32(b, 16);
    font.height_px = static_cast<int>(Le32(b, 24));
    font.width_px = static_cast<int>(Le32(b, 28));
  } else {
    error = "not a PSF font";
    return std::nullopt;
  }
  // Rows round up to whole bytes: 8 pixels take 1 byte, 10 take 2. So 256 version 1 glyphs of 8x16
  // end at byte 4 + 256 * 16 = 4100, where the table starts.
  font.bytes_per_row = (font.width_px + 7) / 8;
  const std::size_t glyph_size = static_cast<std::size_t>(font.height_px) * font.bytes_per_row;
  if (font.height_px <= 0 || glyph_count == 0 || glyph_count > 65536 ||
      header_size + glyph_count * glyph_size > b.size()) {
    error = "truncated PSF font";
    return std::nullopt;
  }
  for (std::size_t g = 0; g < glyph_count; ++g) {
    const auto* start = b.data() + header_size + g * glyph_size;
    font.glyphs.emplace_back(start, start + glyph_size);
  }
  if (!has_table) {
    error = "PSF font without a Unicode table";
    return std::nullopt;
  }
  const std::size_t table = header_size + glyph_count * glyph_size;
  if (!(version == 1 ? ReadTable1(b, table, font) : ReadTable2(b, table, font))) {
    error = "malformed Unicode table";
    return std::nullopt;
  }
  return font;
}

std::optional<PsfFont> LoadPsf(const std::string& path, std::string& error) {
  gzFile file = gzopen(path.c_str(), "rb");  // reads plain files too
  if (file == nullptr) {
    error = "cannot open " + path;
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[16384];
  int got = 0;
  while ((got = gzread(file, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  // gzread gives 0 at the end and a negative count on a read or decompression error.
  const bool failed = got < 0;
  gzclose(file);
  if (failed) {
    error = "cannot decompress " + path;
    return std::nullopt;
  }
  auto font = ParsePsf(bytes, error);
  if (!font) error = path + ": " + error;
  return font;
}

}  // namespace qv::fontgen
