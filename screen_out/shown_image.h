// The screen as a person sees it, without any file format: its attributes as shown (the text
// screen drawn with its font, blinking cells in either phase) and its colours. Shared by the
// snapshot pictures, the window and the web page.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "machine/display.h"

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

}  // namespace qv
