#include "platform/monitor_picture.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// How much of each source pixel goes into one output pixel along one direction.
struct Tap {
  int source;
  float weight;
};

std::vector<std::vector<Tap>> Taps(int from, int to) {
  std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(to));
  if (to >= from) {
    // Whole-number enlargement, then linear filtering from that size to the final one.
    const int factor = (to + from - 1) / from;
    const int enlarged = from * factor;
    for (int out = 0; out < to; ++out) {
      const double centre = (out + 0.5) * enlarged / to - 0.5;
      const int below = std::clamp(static_cast<int>(std::floor(centre)), 0, enlarged - 1);
      const int above = std::min(below + 1, enlarged - 1);
      const auto fraction = static_cast<float>(std::clamp(centre - below, 0.0, 1.0));
      taps[out].push_back({below / factor, 1.0f - fraction});
      taps[out].push_back({above / factor, fraction});
    }
  } else {
    // Area average: output pixel `out` covers source [out*from/to, (out+1)*from/to).
    for (int out = 0; out < to; ++out) {
      const double begin = static_cast<double>(out) * from / to;
      const double end = static_cast<double>(out + 1) * from / to;
      for (int source = static_cast<int>(begin); source < end && source < from; ++source) {
        const double covered = std::min<double>(end, source + 1) - std::max<double>(begin, source);
        if (covered > 0) taps[out].push_back({source, static_cast<float>(covered / (end - begin))});
      }
    }
  }
  return taps;
}

}  // namespace

RgbImage ResizePicture(const RgbImage& picture, int width_px, int height_px) {
  RgbImage resized{width_px, height_px, {}};
  if (picture.width_px <= 0 || picture.height_px <= 0 || width_px <= 0 || height_px <= 0) return resized;
  const auto across = Taps(picture.width_px, width_px);
  const auto down = Taps(picture.height_px, height_px);
  // Across first, into rows of floats; then down.
  std::vector<float> rows(static_cast<std::size_t>(picture.height_px) * width_px * 3);
  for (int y = 0; y < picture.height_px; ++y) {
    for (int x = 0; x < width_px; ++x) {
      float sum[3] = {};
      for (const Tap& tap : across[x]) {
        const Rgb& p = picture.pixels[static_cast<std::size_t>(y) * picture.width_px + tap.source];
        sum[0] += tap.weight * p.r;
        sum[1] += tap.weight * p.g;
        sum[2] += tap.weight * p.b;
      }
      std::copy(sum, sum + 3, &rows[(static_cast<std::size_t>(y) * width_px + x) * 3]);
    }
  }
  resized.pixels.resize(static_cast<std::size_t>(width_px) * height_px);
  const auto to_byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
  for (int y = 0; y < height_px; ++y) {
    for (int x = 0; x < width_px; ++x) {
      float sum[3] = {};
      for (const Tap& tap : down[y]) {
        const float* p = &rows[(static_cast<std::size_t>(tap.source) * width_px + x) * 3];
        sum[0] += tap.weight * p[0];
        sum[1] += tap.weight * p[1];
        sum[2] += tap.weight * p[2];
      }
      resized.pixels[static_cast<std::size_t>(y) * width_px + x] = {to_byte(sum[0]), to_byte(sum[1]), to_byte(sum[2])};
    }
  }
  return resized;
}

RgbImage MonitorPicture(const Display& display) {
  return ResizePicture(RenderShown(display), kMonitorPictureWidthPx, kMonitorPictureHeightPx);
}

}  // namespace qv
