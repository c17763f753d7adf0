#include "machine/display.h"

namespace qv {

Rgb EgaColour(std::uint8_t colour_number) {
  // Each gun takes two thirds from its high-intensity bit and one third from its low one.
  const auto gun = [colour_number](int two_thirds_bit, int one_third_bit) {
    return static_cast<std::uint8_t>(((colour_number >> two_thirds_bit) & 1) * 0xAA +
                                     ((colour_number >> one_third_bit) & 1) * 0x55);
  };
  return {gun(2, 5), gun(1, 4), gun(0, 3)};
}

Rgb ShownColour(const Display& display, std::uint8_t attribute) {
  const std::uint8_t index = attribute & 0x0F;
  // The standard 16 colours are the EGA colour numbers of the unchanged palette (brown = 20).
  const std::uint8_t colour_number =
      display.screen == Screen::kEga350 ? display.ega_palette[index] : kDefaultEgaPalette[index];
  return EgaColour(colour_number);
}

}  // namespace qv
