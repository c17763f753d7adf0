// The screen picture drawn straight into a window's own pixels in one pass, for machines where
// the graphics card's work would be done by the processor anyway (OpenGL in software). It looks
// as the card draws it (see view_layout.h): enlarged by whole numbers without blending, then
// filtered linearly to the exact size, so each output pixel is one screen pixel or, where two
// meet, a blend of the two.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv::sdl {

// A picture of 32-bit pixels with rows `pitch_px` pixels apart.
struct PixelTarget {
  std::uint32_t* pixels;
  int width_px;
  int height_px;
  std::size_t pitch_px;
};

class FrameScaler {
 public:
  // Draws the attributes `source` (source_w x source_h, row by row) into `target`, each attribute
  // shown as colours[attribute & 15], enlarged by prescale_x/prescale_y first. The colours may be
  // packed in any byte order with 8 bits a channel: blending works on each byte alike.
  void Draw(const std::uint8_t* source, int source_w_px, int source_h_px, int prescale_x, int prescale_y,
            const std::array<std::uint32_t, 16>& colours, const PixelTarget& target);

  // Where an output pixel takes its colour along one axis: from source pixel `first`, blended
  // with `second` by weight/256 (0: `first` alone).
  struct Tap {
    std::uint16_t first;
    std::uint16_t second;
    std::uint16_t weight;
    bool operator==(const Tap&) const = default;
  };
  // The taps of `out_px` output pixels over `source_px` pixels enlarged `prescale` times, sampled
  // at the output pixels' centres as a linear filter samples them.
  static std::vector<Tap> TapsFor(int out_px, int source_px, int prescale);

 private:
  // The source row `row` spread over the output width.
  const std::uint32_t* SpreadRow(const std::uint8_t* source, int source_w_px, int row,
                                 const std::array<std::uint32_t, 16>& colours);

  struct Axis {
    int out_px = -1, source_px = -1, prescale = -1;
    std::vector<Tap> taps;
    void Update(int out, int source, int scale);
  };
  Axis columns_, rows_;
  // The two source rows spread last (an output row blends at most two).
  std::array<std::vector<std::uint32_t>, 2> spread_;
  std::array<int, 2> spread_row_{-1, -1};
  int next_spread_ = 0;
};

// a and b blended byte by byte: a * (256 - weight) / 256 + b * weight / 256.
inline std::uint32_t BlendPixels(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t even = (((a & 0x00FF00FFU) * keep + (b & 0x00FF00FFU) * weight) >> 8) & 0x00FF00FFU;
  const std::uint32_t odd = (((a >> 8) & 0x00FF00FFU) * keep + ((b >> 8) & 0x00FF00FFU) * weight) & 0xFF00FF00U;
  return even | odd;
}

}  // namespace qv::sdl
