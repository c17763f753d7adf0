/*
 * Draws an attribute picture scaled into a pixel buffer. Each axis has a table of taps, rebuilt
 * only when its sizes change. Each needed source row is spread across the output width once, into
 * one of two cached buffers. Each output row is then copied from one spread row or blended from
 * two. The row cache lasts for one Draw call only.
 */
#include "frontends/window/frame_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qv::sdl {

// Example: 5 output pixels over 2 source pixels enlarged twice gives step 0.8. Pixel 2 sits at
// 1.5, between enlarged pixels 1 and 2, which come from source pixels 0 and 1, so it blends them
// at weight 128. The other four pixels each fall within a single source pixel and get weight 0.
std::vector<FrameScaler::Tap> FrameScaler::TapsFor(int out_px, int source_px, int prescale) {
  std::vector<Tap> taps(static_cast<std::size_t>(std::max(out_px, 0)));
  const int enlarged_px = source_px * prescale;
  // With nothing to sample, every tap stays zero and points at source pixel 0.
  if (enlarged_px <= 0) return taps;
  const double step = static_cast<double>(enlarged_px) / out_px;
  for (int i = 0; i < out_px; ++i) {
    // The output pixel's centre in the enlarged picture, between the centres of two of its
    // pixels; at the picture's edges the edge pixel alone.
    const double at = (i + 0.5) * step - 0.5;
    int near = static_cast<int>(std::floor(at));
    double fraction = at - near;
    if (near < 0) near = 0, fraction = 0;
    if (near >= enlarged_px - 1) near = enlarged_px - 1, fraction = 0;
    // A fraction near 1 rounds to 256, which cannot be stored as a blend.
    auto weight = static_cast<std::uint16_t>(std::lround(fraction * 256));
    const int first = near / prescale;
    const int second = std::min(near + 1, enlarged_px - 1) / prescale;
    Tap& tap = taps[static_cast<std::size_t>(i)];
    tap.first = static_cast<std::uint16_t>(first);
    tap.second = static_cast<std::uint16_t>(second);
    // Weight 256 means the second pixel alone, so it becomes the first with no blend.
    if (weight == 256) tap.first = tap.second, weight = 0;
    // Two enlarged pixels from one source pixel would blend a colour with itself, so weight 0 lets
    // callers skip the blend.
    tap.weight = first == second ? 0 : weight;
  }
  return taps;
}

// The fields start at -1, so the first call always builds the taps.
void FrameScaler::Axis::Update(int out, int source, int scale) {
  if (out == out_px && source == source_px && scale == prescale) return;
  out_px = out;
  source_px = source;
  prescale = scale;
  taps = TapsFor(out, source, scale);
}

const std::uint32_t* FrameScaler::SpreadRow(const std::uint8_t* source, int source_w_px, int row,
                                             const std::array<std::uint32_t, 16>& colours) {
  // A row already spread in this picture is reused, so a source row shared by neighbouring output
  // rows is spread once.
  for (int i = 0; i < 2; ++i) {
    if (spread_row_[static_cast<std::size_t>(i)] == row) return spread_[static_cast<std::size_t>(i)].data();
  }
  const auto slot = static_cast<std::size_t>(next_spread_);
  // Slots alternate, so the row spread most recently is kept.
  next_spread_ ^= 1;
  std::vector<std::uint32_t>& out = spread_[slot];
  out.resize(columns_.taps.size());
  const std::uint8_t* line = source + static_cast<std::size_t>(row) * source_w_px;
  const Tap* taps = columns_.taps.data();
  for (std::size_t x = 0; x < out.size(); ++x) {
    const Tap tap = taps[x];
    // The mask makes any attribute byte index the 16-entry table.
    const std::uint32_t first = colours[line[tap.first] & 0x0F];
    out[x] = tap.weight == 0 ? first : BlendPixels(first, colours[line[tap.second] & 0x0F], tap.weight);
  }
  spread_row_[slot] = row;
  return out.data();
}

void FrameScaler::Draw(const std::uint8_t* source, int source_w_px, int source_h_px, int prescale_x,
                       int prescale_y, const std::array<std::uint32_t, 16>& colours, const PixelTarget& target) {
  if (target.width_px <= 0 || target.height_px <= 0 || source_w_px <= 0 || source_h_px <= 0) return;
  columns_.Update(target.width_px, source_w_px, prescale_x);
  rows_.Update(target.height_px, source_h_px, prescale_y);
  spread_row_ = {-1, -1};  // the source may have changed since the last picture
  const auto width = static_cast<std::size_t>(target.width_px);
  std::uint32_t* out = target.pixels;
  // One output row for each row tap; with weight 0 the spread row is copied whole.
  for (const Tap& tap : rows_.taps) {
    const std::uint32_t* first = SpreadRow(source, source_w_px, tap.first, colours);
    if (tap.weight == 0) {
      std::memcpy(out, first, width * sizeof *out);
    } else {
      const std::uint32_t* second = SpreadRow(source, source_w_px, tap.second, colours);
      for (std::size_t x = 0; x < width; ++x) out[x] = BlendPixels(first[x], second[x], tap.weight);
    }
    // Rows are pitch_px apart, which may be more than the width.
    out += target.pitch_px;
  }
}

}  // namespace qv::sdl
