// Build-time generator of the code page 437 screen fonts: reads the 8x16 console font (in code
// page 437 order) and a 14-row Unicode console font, and writes both as C++ tables.
//   qv_fontgen FONT8X16.psf[.gz] FONT8X14.psf[.gz] OUTPUT.cpp
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "charset/cp437.h"
#include "psf_font.h"
#include "shrink_glyph.h"

namespace {

using qv::fontgen::PsfFont;
using Glyph16 = std::array<std::uint8_t, 16>;
using Glyph14 = std::array<std::uint8_t, 14>;

// The 8x16 font must be complete code page 437 in code order: its Unicode table is checked
// against ours (code 0 is a blank, listed as whatever space the font likes).
bool Check8x16(const PsfFont& font, std::string& error) {
  if (font.width_px != 8 || font.height_px != 16 || font.glyphs.size() < 256) {
    error = "the 8x16 font must have 256 glyphs of 8x16 pixels";
    return false;
  }
  for (int code = 1; code < 256; ++code) {
    const auto it = font.glyph_of.find(qv::Cp437ToUnicode(static_cast<std::uint8_t>(code)));
    if (it == font.glyph_of.end() || it->second != code) {
      error = "the 8x16 font is not in code page 437 order at code " + std::to_string(code);
      return false;
    }
  }
  return true;
}

void WriteTable(std::ostream& out, const char* name, int rows, const std::vector<std::uint8_t>& bytes) {
  out << "extern const std::array<std::uint8_t, " << 256 * rows << "> " << name << ";\n";
  out << "const std::array<std::uint8_t, " << 256 * rows << "> " << name << " = {\n";
  for (int code = 0; code < 256; ++code) {
    out << "   ";
    for (int row = 0; row < rows; ++row) {
      char hex[8];
      std::snprintf(hex, sizeof hex, " 0x%02X,", bytes[code * rows + row]);
      out << hex;
    }
    out << "  // " << code << "\n";
  }
  out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: qv_fontgen FONT8X16.psf.gz FONT8X14.psf.gz OUTPUT.cpp\n";
    return 2;
  }
  std::string error;
  const auto font16 = qv::fontgen::LoadPsf(argv[1], error);
  if (!font16 || !Check8x16(*font16, error)) {
    std::cerr << "qv_fontgen: " << argv[1] << ": " << error << "\n";
    return 1;
  }
  const auto font14 = qv::fontgen::LoadPsf(argv[2], error);
  if (!font14 || font14->width_px != 8 || font14->height_px != 14) {
    std::cerr << "qv_fontgen: " << argv[2] << ": " << (font14 ? "not an 8x14 font" : error) << "\n";
    return 1;
  }

  std::vector<std::uint8_t> rows16(256 * 16);
  std::vector<std::uint8_t> rows14(256 * 14);
  int derived = 0;
  for (int code = 0; code < 256; ++code) {
    Glyph16 glyph16{};
    for (int row = 0; row < 16; ++row) glyph16[row] = font16->glyphs[code][row];
    for (int row = 0; row < 16; ++row) rows16[code * 16 + row] = glyph16[row];

    Glyph14 glyph14{};
    const auto it = code == 0 ? font14->glyph_of.end()
                              : font14->glyph_of.find(qv::Cp437ToUnicode(static_cast<std::uint8_t>(code)));
    // A glyph the font lists but leaves empty (Uni2-VGA14 has a blank pilcrow) counts as missing.
    const auto inked = [](const std::vector<std::uint8_t>& rows) {
      return std::any_of(rows.begin(), rows.end(), [](std::uint8_t r) { return r != 0; });
    };
    const bool usable = it != font14->glyph_of.end() &&
                        (inked(font14->glyphs[it->second]) || !inked(font16->glyphs[code]));
    if (usable) {
      for (int row = 0; row < 14; ++row) glyph14[row] = font14->glyphs[it->second][row];
    } else {
      glyph14 = qv::fontgen::ShrinkGlyph16To14(glyph16);
      ++derived;
    }
    for (int row = 0; row < 14; ++row) rows14[code * 14 + row] = glyph14[row];
  }

  std::ostringstream out;
  out << "// Generated at build time by qv_fontgen from " << argv[1] << " and " << argv[2]
      << ".\n// " << derived << " glyphs of the 14-row font are derived from the 16-row font.\n"
      << "#include <array>\n#include <cstdint>\n\nnamespace qv::font_tables {\n\n";
  WriteTable(out, "kRows8x16", 16, rows16);
  out << "\n";
  WriteTable(out, "kRows8x14", 14, rows14);
  out << "\n}  // namespace qv::font_tables\n";

  std::ofstream file(argv[3], std::ios::binary | std::ios::trunc);
  file << out.str();
  if (!file.flush()) {
    std::cerr << "qv_fontgen: cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
