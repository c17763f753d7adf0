/*
 * Turns the display into the attributes and colours a person sees. ShownAttributes copies a
 * graphics screen's pixels, or draws the 25 rows of kTextColumns cells with the 16-row font.
 * ShownAttributeRows skips that copy when a graphics screen's pixels already fill it. ExpandShown
 * and RenderShown both go through ShownAttributeRows and mask each attribute to 0x0F at lookup, so
 * uncopied pixels need no cleaning first.
 */
#include "screen_out/shown_image.h"

#include <algorithm>
#include <array>

#include "machine/display.h"
#include "machine/fonts.h"

namespace qv {
namespace {

constexpr int kCellWidthPx = 8;

// Each cell fills an 8x16 block. For attribute 0x9E at row 2, column 5, foreground 14 and
// background 1 fill pixel rows 32..47 from x = 5*8 = 40. In the hidden phase the 0x80 bit puts a
// space's glyph in place of the character.
void DrawTextScreen(const Display& display, BlinkPhase phase, AttributeImage& image) {
  constexpr int kCellHeightPx = 16;
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const TextCell& cell = display.cells[static_cast<std::size_t>(row) * kTextColumns + column];
      const std::uint8_t foreground = cell.attribute & 0x0F;        // bit 7 blinks: shown visible
      const std::uint8_t background = (cell.attribute >> 4) & 0x07;  // only three bits show
      const bool hidden = phase == BlinkPhase::kHidden && (cell.attribute & 0x80);
      const auto glyph = GlyphRows(FontHeight::k16, hidden ? std::uint8_t{' '} : cell.character);
      for (int y = 0; y < kCellHeightPx; ++y) {
        std::uint8_t* out = &image.attributes[static_cast<std::size_t>(row * kCellHeightPx + y) * image.width_px +
                                              column * kCellWidthPx];
        for (int x = 0; x < kCellWidthPx; ++x) out[x] = (glyph[y] & (0x80 >> x)) ? foreground : background;
      }
    }
  }
}

}  // namespace

AttributeImage ShownAttributes(const Display& display, BlinkPhase phase) {
  AttributeImage image;
  image.width_px = display.width_px();
  image.height_px = display.height_px();
  const auto size = static_cast<std::size_t>(image.width_px) * image.height_px;
  if (display.graphics()) {
    // At most width x height pixels are copied, so a longer pixel buffer is cut there.
    image.attributes.assign(display.pixels.begin(), display.pixels.begin() + std::min(size, display.pixels.size()));
    image.attributes.resize(size, 0);  // a screen not yet filled shows attribute 0
    // Clears the high bits so that each attribute is 0..15.
    for (auto& attribute : image.attributes) attribute &= 0x0F;
  } else {
    image.attributes.assign(size, 0);
    DrawTextScreen(display, phase, image);
  }
  return image;
}

bool HasBlinkingCells(const Display& display) {
  if (display.graphics()) return false;
  // Only the blink bit is tested, so a blinking blank cell counts too.
  for (int i = 0; i < kTextColumns * 25; ++i) {
    if (display.cells[i].attribute & 0x80) return true;
  }
  return false;
}

// The result points into display.pixels or into scratch; it is usable only while that one is alive
// and unchanged.
const std::uint8_t* ShownAttributeRows(const Display& display, BlinkPhase phase, AttributeImage& scratch) {
  const auto size = static_cast<std::size_t>(display.width_px()) * display.height_px();
  // Only an exact-size buffer is used directly; a short one goes through ShownAttributes, which
  // pads it with 0.
  if (display.graphics() && display.pixels.size() == size) return display.pixels.data();
  scratch = ShownAttributes(display, phase);
  return scratch.attributes.data();
}

std::array<Rgb, 16> ShownColours(const Display& display) {
  std::array<Rgb, 16> colours{};
  for (int attribute = 0; attribute < 16; ++attribute) {
    colours[attribute] = ShownColour(display, static_cast<std::uint8_t>(attribute));
  }
  return colours;
}

void ExpandShown(const Display& display, BlinkPhase phase, const std::array<std::uint32_t, 16>& colours,
                 std::uint32_t* out, std::size_t pitch_px, AttributeImage& scratch) {
  const std::uint8_t* attributes = ShownAttributeRows(display, phase, scratch);
  const int width = display.width_px();
  const int height = display.height_px();
  for (int y = 0; y < height; ++y, attributes += width, out += pitch_px) {
    // `out` steps by pitch_px but attributes by width, so any destination padding past a row is
    // left untouched.
    for (int x = 0; x < width; ++x) out[x] = colours[attributes[x] & 0x0F];
  }
}

RgbImage RenderShown(const Display& display) {
  const std::array<Rgb, 16> colours = ShownColours(display);
  AttributeImage scratch;
  const std::uint8_t* attributes = ShownAttributeRows(display, BlinkPhase::kVisible, scratch);
  RgbImage image{display.width_px(), display.height_px(), {}};
  image.pixels.resize(static_cast<std::size_t>(image.width_px) * image.height_px);
  // The visible phase is always used, with the same 0x0F mask as ExpandShown.
  for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = colours[attributes[i] & 0x0F];
  return image;
}

}  // namespace qv
