/*
 * Checks how a Display becomes output files: RenderShown turns it into an RGB image, WritePng and
 * ReadPng move that image to and from disk, WritePixelsPgm dumps the raw attributes, and
 * WriteCells writes the text cells as lines. ReadingScreen builds a blank 640x350 graphics display
 * like the reader's, and FirstInk finds a lit pixel of a glyph so the tests can probe rendered
 * text at a known spot. All written files go into one scratch directory reached through TempPath.
 */
#include "screen_files/image_io.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "machine/display.h"
#include "machine/fonts.h"
#include "tests/support/scratch_directory.h"

namespace qv {
namespace {

// The files the tests write, in a scratch directory removed when the tests end.
std::string TempPath(const std::string& name) {
  // A function-local static, so every test shares one directory created on the first call.
  static const test::ScratchDirectory scratch("qv-image-io");
  return scratch.PathOf(name);
}

std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // Reads the file as raw bytes; a file that cannot be opened yields an empty string.
  return {std::istreambuf_iterator<char>(file), {}};
}

Display ReadingScreen() {
  Display display;
  display.screen = Screen::kEga350;
  // One attribute byte per pixel, 640 * 350 = 224000, all 0.
  display.pixels.assign(640 * 350, 0);
  display.ega_palette = kDefaultEgaPalette;
  // Entry 0 is set to 9 as the reader does, so attribute 0 renders as that colour rather than
  // black.
  display.ega_palette[0] = 9;
  return display;
}

// The first ink pixel of a glyph: (x, y) inside its cell.
std::pair<int, int> FirstInk(FontHeight height, std::uint8_t code) {
  // Rows are scanned top to bottom and bits from 0x80, the leftmost pixel; a glyph with no ink
  // gives (-1, -1).
  const auto rows = GlyphRows(height, code);
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < 8; ++x) {
      if (rows[y] & (0x80 >> x)) return {x, y};
    }
  }
  return {-1, -1};
}

TEST(ImageIo, GraphicsScreenIsShownWithItsPalette) {
  Display display = ReadingScreen();
  display.SetPixel(639, 349, 9);
  const RgbImage image = RenderShown(display);
  ASSERT_EQ(image.width_px, 640);
  ASSERT_EQ(image.height_px, 350);
  // Pixel (0, 0) keeps attribute 0 and so shows palette entry 9; the last pixel is (639, 349), set
  // directly to 9.
  EXPECT_EQ(image.pixels.front(), (Rgb{0, 0, 0xFF}));       // attribute 0 mapped to pure blue
  EXPECT_EQ(image.pixels.back(), (Rgb{0x55, 0x55, 0xFF}));  // attribute 9 stays light blue
}

// A text screen renders 80 by 25 cells of 8 by 16 pixels, hence 640x400.
TEST(ImageIo, TextScreenIsShownAt640x400WithBlinkVisibleAndDimBackground) {
  Display display;
  // 'A' yellow on blue; at column 2 a blinking white 'A' on background attribute 9 (shows as 1).
  display.cells[0] = {'A', 0x1E};
  // 0x80 is the blink bit, the top bit of the background nibble: it is not drawn as intensity, so
  // the background shows as 1 (dim blue) and the white glyph stays visible.
  display.cells[1] = {'A', 0x80 | 0x10 | 0x0F};
  // Attribute 0x40 gives background 4, red, in the bottom-right cell (639, 399).
  display.cells[80 * 24 + 79] = {' ', 0x40};
  const RgbImage image = RenderShown(display);
  ASSERT_EQ(image.width_px, 640);
  ASSERT_EQ(image.height_px, 400);
  const auto [x, y] = FirstInk(FontHeight::k16, 'A');
  const auto at = [&](int px, int py) { return image.pixels[static_cast<std::size_t>(py) * 640 + px]; };
  EXPECT_EQ(at(x, y), (Rgb{0xFF, 0xFF, 0x55}));
  EXPECT_EQ(at(0, 0), (Rgb{0, 0, 0xAA}));
  EXPECT_EQ(at(8 + x, y), (Rgb{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(at(8, 0), (Rgb{0, 0, 0xAA}));
  EXPECT_EQ(at(639, 399), (Rgb{0xAA, 0, 0}));
  EXPECT_EQ(at(320, 200), (Rgb{0, 0, 0}));  // a default cell: grey blank on black
}

TEST(ImageIo, PngRoundTrip) {
  Display display = ReadingScreen();
  // Pixels (0, 0), (7, 3) up to (105, 45) get attributes 0..15, so every palette entry passes
  // through the PNG.
  for (int i = 0; i < 16; ++i) display.SetPixel(i * 7, i * 3, static_cast<std::uint8_t>(i));
  const RgbImage image = RenderShown(display);
  const std::string path = TempPath("round_trip.png");
  ASSERT_TRUE(WritePng(path, image));
  EXPECT_EQ(ReadPng(path), image);
}

TEST(ImageIo, PngFailuresAreReported) {
  // The first write fails because its subdirectory was never created, the second because the image
  // is empty; a file that starts with "P5" is not a PNG and reads as nullopt.
  EXPECT_FALSE(WritePng(TempPath("no_such_dir/x.png"), RenderShown(ReadingScreen())));
  EXPECT_FALSE(WritePng(TempPath("empty.png"), RgbImage{}));
  EXPECT_EQ(ReadPng(TempPath("missing.png")), std::nullopt);
  const std::string not_png = TempPath("not.png");
  std::ofstream(not_png) << "P5 not a png";
  EXPECT_EQ(ReadPng(not_png), std::nullopt);
}

// The PGM is binary P5 with maxval 15 and one byte per pixel in row order, so (1, 0) is at offset
// 1 and (0, 1) at offset 640.
TEST(ImageIo, PixelsPgmHoldsAttributesBeforeThePalette) {
  Display display = ReadingScreen();
  display.SetPixel(1, 0, 14);
  display.SetPixel(0, 1, 9);
  const std::string path = TempPath("pixels.pgm");
  ASSERT_TRUE(WritePixelsPgm(path, display));
  const std::string pgm = ReadAll(path);
  const std::string header = "P5\n640 350\n15\n";
  ASSERT_EQ(pgm.size(), header.size() + 640 * 350);
  EXPECT_EQ(pgm.substr(0, header.size()), header);
  EXPECT_EQ(pgm[header.size() + 0], 0);
  EXPECT_EQ(pgm[header.size() + 1], 14);
  EXPECT_EQ(pgm[header.size() + 640], 9);
}

// Each of the 25 lines holds 80 characters in UTF-8, a tab, and 160 hex digits, two per cell; code
// 196 comes out as the three-byte box line and code 0 as a blank.
TEST(ImageIo, CellsFileOfTheTextScreen) {
  Display display;
  display.cells[0] = {'H', 0x1F};
  display.cells[1] = {196, 0x8E};   // box line, blinking yellow on black
  display.cells[2] = {0, 0x07};     // code 0 shows as a blank
  display.cells[80 * 24 + 79] = {'z', 0x70};
  const std::string path = TempPath("cells.txt");
  ASSERT_TRUE(WriteCells(path, display));
  std::istringstream text(ReadAll(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 25u);
  const std::string first_chars = "H\xE2\x94\x80 " + std::string(77, ' ');
  std::string first_attrs = "1f8e07";
  for (int i = 3; i < 80; ++i) first_attrs += "07";
  EXPECT_EQ(lines[0], first_chars + "\t" + first_attrs);
  EXPECT_EQ(lines[24].substr(79, 1), "z");
  EXPECT_EQ(lines[24].substr(80 + 1 + 79 * 2), "70");
  for (const auto& line : lines) EXPECT_EQ(line.substr(line.find('\t') + 1).size(), 160u);
}

// On a graphics screen the characters come from printed, and each cell's attribute is the ink
// colour found in its pixels: the inked 'A' gives 0e, an untouched cell 00, and 'B', whose ink was
// painted over, also 00.
TEST(ImageIo, CellsFileOfAGraphicsScreenHoldsWhatWasPrinted) {
  Display display = ReadingScreen();
  display.printed[0] = 'A';
  const auto [x, y] = FirstInk(FontHeight::k14, 'A');
  display.SetPixel(x, y, 14);
  display.printed[80 * 24] = 'B';  // printed, but its ink has since been painted over
  const std::string path = TempPath("graphics_cells.txt");
  ASSERT_TRUE(WriteCells(path, display));
  std::istringstream text(ReadAll(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0].substr(0, 2), "A ");
  EXPECT_EQ(lines[0].substr(81, 4), "0e00");
  EXPECT_EQ(lines[24].substr(0, 1), "B");
  EXPECT_EQ(lines[24].substr(81, 2), "00");
}

}  // namespace
}  // namespace qv
