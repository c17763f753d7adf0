// The 16 colour attributes of the PC's screens, by their usual names.
#pragma once

#include <cstdint>

namespace qv {

inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kBrown = 6;
inline constexpr int kLightGrey = 7;
inline constexpr int kDarkGrey = 8;
inline constexpr int kLightBlue = 9;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kLightMagenta = 13;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;

// The EGA colour number the reading screen maps attribute 0 to: blue at full intensity, no red
// or green, the background of every page.
inline constexpr int kEgaPureBlue = 9;

// The attribute a colour number given to the graphics draws in: its low 8 bits, and a value
// above 15 taken as 15.
constexpr std::uint8_t ColourAttribute(int colour) {
  const int low = colour & 0xFF;
  return static_cast<std::uint8_t>(low > 15 ? 15 : low);
}

}  // namespace qv
