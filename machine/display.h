// The PC's display as plain data: which screen is shown, one attribute per pixel of the
// graphics screens, the cells of the text screen, and the EGA palette of the 640x350 screen.
// Nothing here draws; the screen services and the graphics primitives write into it and a
// backend shows it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "machine/screen_geometry.h"

namespace qv {

// One cell of the text screen: a code page 437 character and its attribute byte
// (background * 16 + foreground; foreground 16..31 is kept as bit 7 = blink).
struct TextCell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 0x07;
  bool operator==(const TextCell&) const = default;
};

struct Display {
  Screen screen = Screen::kText;
  // Graphics screens: width_px * height_px attributes 0..15, row by row. Empty in text mode.
  std::vector<std::uint8_t> pixels;
  // Text screen cells, row by row (80x25). Unused on the graphics screens.
  std::array<TextCell, kTextColumns * 25> cells{};
  // What the services last printed into each cell of the current screen (code page 437),
  // graphics screens included: the screen's text as a reader of it would see it. 0 = none.
  std::array<std::uint8_t, kTextColumns * kMaxTextRows> printed{};
  // Text rows (0-based) of the page frame's header and status bands: the frame's own words,
  // the same on every page. The screen's text (screen_out/screen_text.h) is the page's: it leaves
  // these rows out and never reads a region across them.
  std::array<bool, kMaxTextRows> frame_rows{};
  // Attribute -> 6-bit EGA colour number; meaningful on the 640x350 screen only.
  std::array<std::uint8_t, 16> ega_palette{};
  // Bumped on every change so a backend can tell whether a new frame is worth showing.
  std::uint64_t generation = 0;

  int width_px() const { return GeometryOf(screen).width_px; }
  int height_px() const { return GeometryOf(screen).height_px; }
  bool graphics() const { return screen != Screen::kText; }

  std::uint8_t Pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width_px() + x]; }
  void SetPixel(int x, int y, std::uint8_t attribute) {
    pixels[static_cast<std::size_t>(y) * width_px() + x] = attribute;
    ++generation;
  }
};

// The EGA colour numbers the 16 attributes have after a switch to the 640x350 screen.
inline constexpr std::array<std::uint8_t, 16> kDefaultEgaPalette = {
    0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

// The colour an attribute shows as on the current screen (palette applied on 640x350,
// the standard 16 colours elsewhere).
Rgb ShownColour(const Display& display, std::uint8_t attribute);
// An EGA colour number (bits 0-2 blue, green, red at two thirds; 3-5 at one third).
Rgb EgaColour(std::uint8_t colour_number);

}  // namespace qv
