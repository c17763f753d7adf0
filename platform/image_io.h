// Pictures of the display: what a person sees (PNG), the raw attributes (PGM), the text cells.
#pragma once

#include <array>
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

// The attributes of the screen as shown, row by row at display.width_px() x height_px(): the
// display's own pixels on a graphics screen (no copy), else the text screen drawn into `scratch`.
const std::uint8_t* ShownAttributeRows(const Display& display, BlinkPhase phase, AttributeImage& scratch);

// The colour each attribute shows as on the current screen.
std::array<Rgb, 16> ShownColours(const Display& display);
// The same, each packed into a 32-bit pixel by `pack` (Rgb -> std::uint32_t) as its
// destination wants it.
template <class Pack>
std::array<std::uint32_t, 16> PackedShownColours(const Display& display, Pack pack) {
  const std::array<Rgb, 16> shown = ShownColours(display);
  std::array<std::uint32_t, 16> packed{};
  for (std::size_t attribute = 0; attribute < packed.size(); ++attribute) packed[attribute] = pack(shown[attribute]);
  return packed;
}

// The screen as shown, each pixel written as colours[its attribute] (colours packed as the
// destination wants them), row by row into `out` with rows `pitch_px` pixels apart: one pass,
// no call per pixel.
void ExpandShown(const Display& display, BlinkPhase phase, const std::array<std::uint32_t, 16>& colours,
                 std::uint32_t* out, std::size_t pitch_px, AttributeImage& scratch);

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
