/*
 * Checks how a `Display` turns a 4-bit attribute into an RGB colour on each kind of screen, how
 * `EgaColour` decodes a 6-bit colour number, and which scan codes `scan::AltLetter` gives.
 */
#include "machine/display.h"

#include <gtest/gtest.h>

#include "machine/keyboard.h"

namespace qv {
namespace {

// On `kText` and `kVga480` the attribute picks one of the fixed sixteen colours. The channel
// levels are 0, 0x55, 0xAA and 0xFF.
TEST(Display, StandardColoursOnTheTextAndTitleScreens) {
  struct Case { std::uint8_t attribute; Rgb rgb; };
  for (const Screen screen : {Screen::kText, Screen::kVga480}) {
    Display display;
    display.screen = screen;
    for (const Case c : {Case{0, {0, 0, 0}}, Case{1, {0, 0, 0xAA}}, Case{6, {0xAA, 0x55, 0}},
                         Case{7, {0xAA, 0xAA, 0xAA}}, Case{8, {0x55, 0x55, 0x55}}, Case{9, {0x55, 0x55, 0xFF}},
                         Case{12, {0xFF, 0x55, 0x55}}, Case{14, {0xFF, 0xFF, 0x55}}, Case{15, {0xFF, 0xFF, 0xFF}}}) {
      EXPECT_EQ(ShownColour(display, c.attribute), c.rgb) << int(c.attribute);
    }
  }
}

// On `kEga350` the attribute indexes `ega_palette`, and that entry goes through `EgaColour`. With
// the default palette this matches a default-constructed `Display`. Then `palette[0] = 9` makes
// attribute 0 show `EgaColour(9)` = (0, 0, 0xFF), while attribute 9 keeps its own entry.
TEST(Display, PaletteOfTheReadingScreen) {
  Display display;
  display.screen = Screen::kEga350;
  display.ega_palette = kDefaultEgaPalette;
  for (int attribute = 0; attribute < 16; ++attribute) {
    Display text;
    EXPECT_EQ(ShownColour(display, attribute), ShownColour(text, attribute)) << attribute;
  }
  display.ega_palette[0] = 9;  // the reading screen's background
  EXPECT_EQ(ShownColour(display, 0), (Rgb{0, 0, 0xFF}));
  EXPECT_EQ(ShownColour(display, 9), (Rgb{0x55, 0x55, 0xFF}));
}

// From the table: 1 and 8 add 0xAA and 0x55 of blue, so 9 gives 0xFF. Likewise 4 and 32 give red,
// and 18 = 2 + 16 gives full green. 20 = 4 + 16 gives (0xAA, 0x55, 0).
TEST(Display, EgaColourNumbers) {
  struct Case { std::uint8_t number; Rgb rgb; };
  for (const Case c : {Case{0, {0, 0, 0}}, Case{1, {0, 0, 0xAA}}, Case{8, {0, 0, 0x55}}, Case{9, {0, 0, 0xFF}},
                       Case{4, {0xAA, 0, 0}}, Case{32, {0x55, 0, 0}}, Case{18, {0, 0xFF, 0}},
                       Case{20, {0xAA, 0x55, 0}}, Case{63, {0xFF, 0xFF, 0xFF}}}) {
    EXPECT_EQ(EgaColour(c.number), c.rgb) << int(c.number);
  }
}

// Letters of either case give the same code ('x' gives 45), and a digit or symbol gives 0.
TEST(Keyboard, AltLetterScanCodes) {
  struct Case { char letter; std::uint8_t scan_code; };
  for (const Case c : {Case{'Q', 16}, Case{'P', 25}, Case{'A', 30}, Case{'D', 32}, Case{'L', 38}, Case{'Z', 44},
                       Case{'M', 50}, Case{'x', 45}, Case{'1', 0}, Case{'@', 0}}) {
    EXPECT_EQ(scan::AltLetter(c.letter), c.scan_code) << c.letter;
  }
}

}  // namespace
}  // namespace qv
