// Pictures of the display: what a person sees (PNG), the raw attributes (PGM), the text cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace qv {

struct RgbImage {
  int width_px = 0;
  int height_px = 0;
  std::vector<Rgb> pixels;  // row by row
  bool operator==(const RgbImage&) const = default;
};

// The screen as shown, palette applied: graphics screens at their size, the text screen at
// 640x400 with the 8x16 font (blinking characters shown in their visible phase).
RgbImage RenderShown(const Display& display);

bool WritePng(const std::string& path, const RgbImage& image);
std::optional<RgbImage> ReadPng(const std::string& path);
// A graphics screen as binary PGM (P5, maxval 15), one byte per pixel holding the attribute.
bool WritePixelsPgm(const std::string& path, const Display& display);
// The text screen as 25 lines: 80 characters in UTF-8, a tab, 80 two-digit hex attributes.
bool WriteCells(const std::string& path, const Display& display);

}  // namespace qv
