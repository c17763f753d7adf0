/*
 * Turns the display and RGB pictures into whole file contents: PNG through libpng's simplified
 * API, a PGM of the shown attributes, and a text dump of the cells, each handed to WriteFileSafely
 * once built. ReadPng reads a PNG back as packed RGB. WriteCells uses GlyphColour on graphics
 * screens, where no attribute byte is stored, to take the colour from the pixels under the glyph
 * printed in a cell.
 */
#include "screen_files/image_io.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "charset/cp437.h"
#include "machine/display.h"
#include "machine/fonts.h"
#include "screen_files/safe_file_write.h"

namespace qv {
namespace {

// Each font row is one byte whose bit 0x80 is the cell's leftmost pixel.
constexpr int kCellWidthPx = 8;

// The colour a printed glyph's pixels have on a graphics screen now; 0 when it has no ink.
std::uint8_t GlyphColour(const Display& display, int row, int column, std::uint8_t code) {
  const ScreenGeometry geometry = GeometryOf(display.screen);
  // A cell height of 14 picks the 14-row font; any other height picks the 16-row one.
  const auto glyph = GlyphRows(geometry.cell_height_px == 14 ? FontHeight::k14 : FontHeight::k16, code);
  const auto size = static_cast<std::size_t>(display.width_px()) * display.height_px();
  for (int y = 0; y < geometry.cell_height_px; ++y) {
    for (int x = 0; x < kCellWidthPx; ++x) {
      // Scans row by row, left to right, so the first inked pixel found decides the colour.
      if (!(glyph[y] & (0x80 >> x))) continue;
      const std::size_t at = static_cast<std::size_t>(row * geometry.cell_height_px + y) * display.width_px() +
                             column * kCellWidthPx + x;
      // The index is checked against both width * height and the buffer's length, giving 0 when
      // outside; only the low nibble is kept. Example: row 2, column 3, cell height 14, y 1, x 0
      // gives at = 29 * width + 24.
      return at < size && at < display.pixels.size() ? display.pixels[at] & 0x0F : 0;
    }
  }
  // A glyph with no ink, such as a space, has no colour.
  return 0;
}

}  // namespace

std::optional<std::string> EncodePng(const RgbImage& image, std::string* error) {
  const auto fail = [error](std::string why) -> std::optional<std::string> {
    if (error != nullptr) *error = std::move(why);
    return std::nullopt;
  };
  // The pixel count must match exactly: a 2x2 picture holding 3 pixels is refused.
  if (image.width_px <= 0 || image.height_px <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width_px) * image.height_px) {
    return fail("the picture is empty");
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width_px);
  png.height = static_cast<png_uint_32>(image.height_px);
  png.format = PNG_FORMAT_RGB;
  static_assert(sizeof(Rgb) == 3, "Rgb pixels are written as packed bytes");
  // Sized for the worst case; after the write `size` holds the real length, which the resize below
  // keeps.
  std::string bytes(PNG_IMAGE_PNG_SIZE_MAX(png), '\0');
  png_alloc_size_t size = bytes.size();
  const bool encoded = png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr) != 0;
  // Copied before png_image_free releases the control structure that holds it.
  const std::string message = png.message;
  png_image_free(&png);
  if (!encoded) return fail("cannot encode the picture: " + message);
  bytes.resize(size);
  return bytes;
}

WriteOutcome WritePng(const std::string& path, const RgbImage& image) {
  // Encoded in memory first, so that the file is written whole or not at all.
  std::string error;
  const auto bytes = EncodePng(image, &error);
  if (!bytes) return {error};
  return WriteFileSafely(path, *bytes);
}

std::optional<RgbImage> ReadPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
  // Set after the header is read, so any stored format comes out as 8-bit RGB.
  png.format = PNG_FORMAT_RGB;
  RgbImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
  image.pixels.resize(static_cast<std::size_t>(png.width) * png.height);
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

WriteOutcome WritePixelsPgm(const std::string& path, const Display& display) {
  const AttributeImage shown = ShownAttributes(display);
  // The header reads e.g. "P5\n640 400\n15\n", followed by one byte per pixel.
  std::string bytes = "P5\n" + std::to_string(shown.width_px) + ' ' + std::to_string(shown.height_px) + "\n15\n";
  bytes.append(shown.attributes.begin(), shown.attributes.end());
  return WriteFileSafely(path, bytes);
}

WriteOutcome WriteCells(const std::string& path, const Display& display) {
  std::string text;
  // A text screen always has 25 rows; a graphics screen has as many as its geometry gives.
  const int rows = display.graphics() ? GeometryOf(display.screen).rows : 25;
  for (int row = 0; row < rows; ++row) {
    std::string characters;
    std::string attributes;
    for (int column = 0; column < kTextColumns; ++column) {
      std::uint8_t code = 0;
      std::uint8_t attribute = 0;
      if (display.graphics()) {
        code = display.printed[static_cast<std::size_t>(row) * kTextColumns + column];
        // Code 0 means nothing was printed, so no pixels are sampled.
        attribute = code == 0 ? 0 : GlyphColour(display, row, column, code);
      } else {
        const TextCell& cell = display.cells[static_cast<std::size_t>(row) * kTextColumns + column];
        code = cell.character;
        attribute = cell.attribute;
      }
      characters += static_cast<char>(code == 0 ? ' ' : code);
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02x", attribute);
      attributes += hex;
    }
    // Each line is the UTF-8 characters, a tab, then 160 hex digits.
    text += Cp437ToUtf8(characters) + '\t' + attributes + '\n';
  }
  return WriteFileSafely(path, text);
}

}  // namespace qv
