#include "platform/image_io.h"

#include <algorithm>
#include <array>

#include "platform/fonts.h"

// The screen as a person sees it, without any file format: shared by the snapshot pictures,
// the window and the web page.
namespace qv {
namespace {

constexpr int kCellWidthPx = 8;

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
    image.attributes.assign(display.pixels.begin(), display.pixels.begin() + std::min(size, display.pixels.size()));
    image.attributes.resize(size, 0);  // a screen not yet filled shows attribute 0
    for (auto& attribute : image.attributes) attribute &= 0x0F;
  } else {
    image.attributes.assign(size, 0);
    DrawTextScreen(display, phase, image);
  }
  return image;
}

bool HasBlinkingCells(const Display& display) {
  if (display.graphics()) return false;
  for (int i = 0; i < kTextColumns * 25; ++i) {
    if (display.cells[i].attribute & 0x80) return true;
  }
  return false;
}

RgbImage RenderShown(const Display& display) {
  const AttributeImage shown = ShownAttributes(display);
  std::array<Rgb, 16> colours{};
  for (int attribute = 0; attribute < 16; ++attribute) {
    colours[attribute] = ShownColour(display, static_cast<std::uint8_t>(attribute));
  }
  RgbImage image{shown.width_px, shown.height_px, {}};
  image.pixels.reserve(shown.attributes.size());
  for (const std::uint8_t attribute : shown.attributes) image.pixels.push_back(colours[attribute]);
  return image;
}

}  // namespace qv
