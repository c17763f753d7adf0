/*
 * Turns a Display into images and text dumps. ShownAttributes is the common step: a graphics
 * screen's pixels are copied and masked to four bits, while a text screen is drawn cell by cell
 * with the 16-row font into a zeroed buffer. RenderShown maps those attributes through ShownColour
 * to RGB for WritePng, and WritePixelsPgm writes them raw. WriteCells lists characters and
 * attributes per text row, taking a graphics screen's colours from the pixels under each printed
 * glyph.
 */
#include "platform/image_io.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

#include "platform/cp437.h"
#include "platform/fonts.h"

namespace qv {
namespace {

constexpr int kCellWidthPx = 8;

// Each of the 25 by kTextColumns cells becomes an 8x16 block. The function relies on
// ShownAttributes having sized the buffer from the display.
void DrawTextScreen(const Display& display, BlinkPhase phase, AttributeImage& image) {
  constexpr int kCellHeightPx = 16;
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const TextCell& cell = display.cells[static_cast<std::size_t>(row) * kTextColumns + column];
      const std::uint8_t foreground = cell.attribute & 0x0F;        // bit 7 blinks: shown visible
      const std::uint8_t background = (cell.attribute >> 4) & 0x07;  // only three bits show
      // In the hidden phase a blinking cell draws a space, so only its background shows.
      const bool hidden = phase == BlinkPhase::kHidden && (cell.attribute & 0x80);
      const auto glyph = GlyphRows(FontHeight::k16, hidden ? std::uint8_t{' '} : cell.character);
      for (int y = 0; y < kCellHeightPx; ++y) {
        std::uint8_t* out = &image.attributes[static_cast<std::size_t>(row * kCellHeightPx + y) * image.width_px +
                                              column * kCellWidthPx];
        // Bit 7 of a glyph row is the leftmost pixel. For example, row byte 0x81 lights x = 0 and
        // x = 7.
        for (int x = 0; x < kCellWidthPx; ++x) out[x] = (glyph[y] & (0x80 >> x)) ? foreground : background;
      }
    }
  }
}

// The colour a printed glyph's pixels have on a graphics screen now; 0 when it has no ink.
std::uint8_t GlyphColour(const Display& display, int row, int column, std::uint8_t code) {
  const ScreenGeometry geometry = GeometryOf(display.screen);
  // Picks the 14-row font when the screen's cells are 14 pixels tall, and the 16-row font
  // otherwise.
  const auto glyph = GlyphRows(geometry.cell_height_px == 14 ? FontHeight::k14 : FontHeight::k16, code);
  const auto size = static_cast<std::size_t>(display.width_px()) * display.height_px();
  for (int y = 0; y < geometry.cell_height_px; ++y) {
    for (int x = 0; x < kCellWidthPx; ++x) {
      // The colour comes from the first ink pixel found, scanning rows top down and each row left
      // to right.
      if (!(glyph[y] & (0x80 >> x))) continue;
      const std::size_t at = static_cast<std::size_t>(row * geometry.cell_height_px + y) * display.width_px() +
                             column * kCellWidthPx + x;
      // An index past the screen or the pixel buffer gives 0 instead of a read.
      return at < size && at < display.pixels.size() ? display.pixels[at] & 0x0F : 0;
    }
  }
  return 0;
}

}  // namespace

AttributeImage ShownAttributes(const Display& display, BlinkPhase phase) {
  AttributeImage image;
  image.width_px = display.width_px();
  image.height_px = display.height_px();
  const auto size = static_cast<std::size_t>(image.width_px) * image.height_px;
  if (display.graphics()) {
    // At most `size` pixels are copied, and each is then masked to its low four bits.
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
  // Bit 7 of a cell's attribute marks blinking.
  for (int i = 0; i < kTextColumns * 25; ++i) {
    if (display.cells[i].attribute & 0x80) return true;
  }
  return false;
}

RgbImage RenderShown(const Display& display) {
  const AttributeImage shown = ShownAttributes(display);
  // The 16 colours are looked up once, and each pixel then indexes the table. Attributes are
  // already 0..15, so the index stays in range.
  std::array<Rgb, 16> colours{};
  for (int attribute = 0; attribute < 16; ++attribute) {
    colours[attribute] = ShownColour(display, static_cast<std::uint8_t>(attribute));
  }
  RgbImage image{shown.width_px, shown.height_px, {}};
  image.pixels.reserve(shown.attributes.size());
  for (const std::uint8_t attribute : shown.attributes) image.pixels.push_back(colours[attribute]);
  return image;
}

bool WritePng(const std::string& path, const RgbImage& image) {
  // Refuses an empty image, or one whose pixel count is not width times height, before libpng is
  // called.
  if (image.width_px <= 0 || image.height_px <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width_px) * image.height_px) {
    return false;
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width_px);
  png.height = static_cast<png_uint_32>(image.height_px);
  png.format = PNG_FORMAT_RGB;
  static_assert(sizeof(Rgb) == 3, "Rgb pixels are written as packed bytes");
  // A row stride of 0 lets libpng derive it from the width and format. The static_assert lets the
  // Rgb vector be handed over as packed bytes.
  const bool written = png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
  png_image_free(&png);
  return written;
}

std::optional<RgbImage> ReadPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
  // Setting the format after the header is read makes libpng convert the source to 8-bit RGB.
  png.format = PNG_FORMAT_RGB;
  RgbImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
  image.pixels.resize(static_cast<std::size_t>(png.width) * png.height);
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

bool WritePixelsPgm(const std::string& path, const Display& display) {
  const AttributeImage shown = ShownAttributes(display);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // The maxval of 15 covers attributes 0..15, and one byte per pixel follows, e.g. 256000 bytes
  // for a 640x400 text screen. Success is judged by the stream state after the flush.
  file << "P5\n" << shown.width_px << ' ' << shown.height_px << "\n15\n";
  file.write(reinterpret_cast<const char*>(shown.attributes.data()),
             static_cast<std::streamsize>(shown.attributes.size()));
  return static_cast<bool>(file.flush());
}

bool WriteCells(const std::string& path, const Display& display) {
  std::string text;
  // A text screen has 25 rows, and a graphics screen has as many rows as its geometry gives.
  const int rows = display.graphics() ? GeometryOf(display.screen).rows : 25;
  for (int row = 0; row < rows; ++row) {
    std::string characters;
    std::string attributes;
    for (int column = 0; column < kTextColumns; ++column) {
      std::uint8_t code = 0;
      std::uint8_t attribute = 0;
      if (display.graphics()) {
        code = display.printed[static_cast<std::size_t>(row) * kTextColumns + column];
        // A cell where nothing was printed holds 0 and gets attribute 0 without its pixels being
        // read.
        attribute = code == 0 ? 0 : GlyphColour(display, row, column, code);
      } else {
        const TextCell& cell = display.cells[static_cast<std::size_t>(row) * kTextColumns + column];
        code = cell.character;
        attribute = cell.attribute;
      }
      // Code 0 becomes a space. For example, attribute 0x1E is written as "1e".
      characters += static_cast<char>(code == 0 ? ' ' : code);
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02x", attribute);
      attributes += hex;
    }
    // The row's codes are converted from code page 437 to UTF-8 as a whole. A tab and two hex
    // digits per column follow.
    text += Cp437ToUtf8(characters) + '\t' + attributes + '\n';
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  return static_cast<bool>(file.flush());
}

}  // namespace qv
