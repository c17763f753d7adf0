#include "screen_out/monitor_picture.h"

#include "machine/display.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>

namespace qv {
namespace {

// Weights are whole 256ths: every fraction the 4:3 enlargements need (k/64 for 350 rows, k/8
// for 400, 0 for 640 and 480) is one exactly, so the integer sums below round to the very bytes
// the filter's exact real arithmetic gives; other sizes (the icons) are within one 256th.
constexpr int kWeightBits = 8;
constexpr int kWholeWeight = 1 << kWeightBits;

// How much of one source pixel goes into one output pixel along one direction.
struct Tap {
  int source;
  int weight;  // 256ths; the taps of an output pixel add up to kWholeWeight
};

// The taps of every output pixel along one direction, stored one after the other.
struct Taps {
  std::vector<Tap> taps;
  std::vector<std::size_t> first;  // output `out` uses taps[first[out]] .. taps[first[out + 1] - 1]
};

// Adds a tap, merged with the last one when both read the same source pixel; a weight of 0 is
// left out, so that a whole-number enlargement copies each pixel as it is.
void AddTap(Taps& taps, int source, int weight) {
  if (weight == 0) return;
  if (taps.taps.size() > taps.first.back() && taps.taps.back().source == source) {
    taps.taps.back().weight += weight;
  } else {
    taps.taps.push_back({source, weight});
  }
}

Taps TapsAlong(int from, int to) {
  Taps taps;
  taps.first.reserve(static_cast<std::size_t>(to) + 1);
  taps.first.push_back(0);
  const auto in_weights = [](double fraction) { return static_cast<int>(std::lround(fraction * kWholeWeight)); };
  if (to >= from) {
    // Whole-number enlargement, then linear filtering from that size to the final one.
    const int factor = (to + from - 1) / from;
    const int enlarged = from * factor;
    for (int out = 0; out < to; ++out) {
      const double centre = (out + 0.5) * enlarged / to - 0.5;
      const int below = std::clamp(static_cast<int>(std::floor(centre)), 0, enlarged - 1);
      const int above = std::min(below + 1, enlarged - 1);
      const int above_weight = in_weights(std::clamp(centre - below, 0.0, 1.0));
      AddTap(taps, below / factor, kWholeWeight - above_weight);
      AddTap(taps, above / factor, above_weight);
      taps.first.push_back(taps.taps.size());
    }
  } else {
    // Area average: output pixel `out` covers source [out*from/to, (out+1)*from/to). Weights are
    // rounded where the covered part ends, so that they always add up to a whole.
    for (int out = 0; out < to; ++out) {
      const double begin = static_cast<double>(out) * from / to;
      const double end = static_cast<double>(out + 1) * from / to;
      int weight_so_far = 0;
      for (int source = static_cast<int>(begin); source < end && source < from; ++source) {
        const double covered_to = std::min<double>(end, source + 1) - begin;
        const int weight_to = in_weights(covered_to / (end - begin));
        AddTap(taps, source, weight_to - weight_so_far);
        weight_so_far = weight_to;
      }
      taps.first.push_back(taps.taps.size());
    }
  }
  return taps;
}

// One source row across to the output's width, in 256ths of each channel (at most 255 * 256:
// 16 bits).
void RowAcross(const Rgb* source, const Taps& across, bool one_tap_each, std::uint16_t* out) {
  const auto width_px = across.first.size() - 1;
  if (one_tap_each) {
    // Each output pixel one source pixel, whole: no sums to make.
    for (std::size_t x = 0; x < width_px; ++x, out += 3) {
      const Rgb& p = source[across.taps[x].source];
      out[0] = static_cast<std::uint16_t>(p.r << kWeightBits);
      out[1] = static_cast<std::uint16_t>(p.g << kWeightBits);
      out[2] = static_cast<std::uint16_t>(p.b << kWeightBits);
    }
    return;
  }
  for (std::size_t x = 0; x < width_px; ++x, out += 3) {
    unsigned sum[3] = {};
    for (std::size_t t = across.first[x]; t < across.first[x + 1]; ++t) {
      const Tap& tap = across.taps[t];
      const Rgb& p = source[tap.source];
      sum[0] += static_cast<unsigned>(tap.weight) * p.r;
      sum[1] += static_cast<unsigned>(tap.weight) * p.g;
      sum[2] += static_cast<unsigned>(tap.weight) * p.b;
    }
    for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint16_t>(sum[c]);
  }
}

}  // namespace

RgbImage ResizePicture(const RgbImage& picture, int width_px, int height_px) {
  RgbImage resized{width_px, height_px, {}};
  if (picture.width_px <= 0 || picture.height_px <= 0 || width_px <= 0 || height_px <= 0) return resized;
  const Taps across = TapsAlong(picture.width_px, width_px);
  const Taps down = TapsAlong(picture.height_px, height_px);
  const auto row_bytes = static_cast<std::size_t>(width_px) * 3;
  // Across first, into a row of channels for each source row; every value is written, so none
  // is cleared first.
  const bool one_tap_each = across.taps.size() == static_cast<std::size_t>(width_px);
  const std::unique_ptr<std::uint16_t[]> rows(new std::uint16_t[static_cast<std::size_t>(picture.height_px) * row_bytes]);
  for (int y = 0; y < picture.height_px; ++y) {
    RowAcross(&picture.pixels[static_cast<std::size_t>(y) * picture.width_px], across, one_tap_each,
              &rows[static_cast<std::size_t>(y) * row_bytes]);
  }
  const auto row_of = [&](const Tap& tap) { return &rows[static_cast<std::size_t>(tap.source) * row_bytes]; };

  // Then down, a whole row at a time, in 65536ths (at most 255 * 65536: 24 bits), rounded
  // to the nearest byte with halves up. Each row is made apart and appended, so that no pixel
  // is first written with zeros.
  resized.pixels.reserve(static_cast<std::size_t>(width_px) * height_px);
  std::vector<std::uint32_t> sums(row_bytes);
  std::vector<Rgb> row_out(static_cast<std::size_t>(width_px));
  auto* const row_out_bytes = reinterpret_cast<std::uint8_t*>(row_out.data());
  static_assert(sizeof(Rgb) == 3, "a row of Rgb is its bytes, three a pixel");
  constexpr std::uint32_t kHalf = 1U << (2 * kWeightBits - 1);
  for (int y = 0; y < height_px; ++y) {
    const std::span<const Tap> taps(down.taps.data() + down.first[y], down.first[y + 1] - down.first[y]);
    if (taps.size() <= 2) {
      // Enlarging: one or two source rows, in one pass.
      const std::uint16_t* upper = row_of(taps.front());
      const std::uint16_t* lower = row_of(taps.back());
      const auto upper_weight = static_cast<std::uint32_t>(taps.front().weight);
      const auto lower_weight = taps.size() == 2 ? static_cast<std::uint32_t>(taps.back().weight) : 0U;
      for (std::size_t i = 0; i < row_bytes; ++i) {
        row_out_bytes[i] =
            static_cast<std::uint8_t>((upper_weight * upper[i] + lower_weight * lower[i] + kHalf) >> (2 * kWeightBits));
      }
    } else {
      std::fill(sums.begin(), sums.end(), kHalf);
      for (const Tap& tap : taps) {
        const std::uint16_t* row = row_of(tap);
        const auto weight = static_cast<std::uint32_t>(tap.weight);
        for (std::size_t i = 0; i < row_bytes; ++i) sums[i] += weight * row[i];
      }
      for (std::size_t i = 0; i < row_bytes; ++i) row_out_bytes[i] = static_cast<std::uint8_t>(sums[i] >> (2 * kWeightBits));
    }
    resized.pixels.insert(resized.pixels.end(), row_out.begin(), row_out.end());
  }
  return resized;
}

RgbImage MonitorPicture(const Display& display) {
  return ResizePicture(RenderShown(display), kMonitorPictureWidthPx, kMonitorPictureHeightPx);
}

}  // namespace qv
