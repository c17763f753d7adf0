// Picture files of the display: what a person sees (PNG), the raw attributes (PGM), the text cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "machine/display.h"
#include "screen_files/safe_file_write.h"
#include "screen_out/shown_image.h"

namespace qv {

// The writers below make their file whole in memory and hand it to WriteFileSafely: a failed
// write leaves what stood at the path as it was, and the outcome says why it failed.

WriteOutcome WritePng(const std::string& path, const RgbImage& image);
// The picture as the bytes of a PNG file, or why it cannot be made.
std::optional<std::string> EncodePng(const RgbImage& image, std::string* error = nullptr);
std::optional<RgbImage> ReadPng(const std::string& path);
// The screen as binary PGM (P5, maxval 15), one byte per pixel holding the attribute (the
// pixels of ShownAttributes, so the text screen comes out at 640x400).
WriteOutcome WritePixelsPgm(const std::string& path, const Display& display);
// The text screen as 25 lines: 80 characters in UTF-8, a tab, 80 two-digit hex attributes
// (lower case; the cell's attribute byte, background * 16 + foreground). Code 0 is written as a
// blank, as it shows. On a graphics screen: one line per text row of the screen with what was
// printed there (blank where nothing was), each cell's attribute being 0 * 16 + the colour of
// its glyph's pixels as they stand now (0 where the glyph has no ink).
WriteOutcome WriteCells(const std::string& path, const Display& display);

}  // namespace qv
