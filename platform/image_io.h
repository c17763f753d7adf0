// Pictures of the display: what a person sees (PNG), the raw attributes (PGM), the text cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/safe_file_write.h"

namespace qv {

struct RgbImage {
  int width_px = 0;
  int height_px = 0;
  std::vector<Rgb> pixels;  // row by row
  bool operator==(const RgbImage&) const = default;
};

// What each pixel of the screen as shown holds, before the palette: a graphics screen's own
// attributes, or the text screen drawn at 640x400 with the 8x16 font (foreground attribute on
// glyph pixels, the background's low three bits elsewhere; blinking characters visible).
struct AttributeImage {
  int width_px = 0;
  int height_px = 0;
  std::vector<std::uint8_t> attributes;  // row by row, 0..15
};
// A window makes characters blink by showing the hidden phase (background only) in turn.
enum class BlinkPhase : std::uint8_t { kVisible, kHidden };
AttributeImage ShownAttributes(const Display& display, BlinkPhase phase = BlinkPhase::kVisible);
// Whether any cell of the text screen blinks (only the text screen has blinking cells).
bool HasBlinkingCells(const Display& display);

// The screen as shown, palette applied: graphics screens at their size, the text screen at
// 640x400 with the 8x16 font (blinking characters shown in their visible phase).
RgbImage RenderShown(const Display& display);

// The writers below make their file whole in memory and hand it to WriteFileSafely: a failed
// write leaves what stood at the path as it was, and the outcome says why it failed.

WriteOutcome WritePng(const std::string& path, const RgbImage& image);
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
