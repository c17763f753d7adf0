#include "qvp_encode.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qvp {
namespace {

constexpr int kBrownBase = 59;   // brown stroke of d: byte 59 + d (60..157)
constexpr int kWhiteBase = 157;  // white stroke of d: byte 157 + d (158..255)

void AppendStrokes(std::string& line, Ink ink, int length_px) {
  const int base = ink == Ink::kBrown ? kBrownBase : kWhiteBase;
  while (length_px > 0) {
    const int piece = std::min(length_px, kMaxStroke_px);
    line.push_back(static_cast<char>(base + piece));
    length_px -= piece;
  }
}

// Bayer 4x4 thresholds, centred in their cells.
constexpr std::array<float, 16> kBayer = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

}  // namespace

ToneImage Resample(const ToneImage& image, int width, int height) {
  ToneImage out{width, height, std::vector<float>(static_cast<std::size_t>(width) * height),
                std::vector<float>(static_cast<std::size_t>(width) * height)};
  const double sx = static_cast<double>(image.width) / width;
  const double sy = static_cast<double>(image.height) / height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Area-weighted average of the source pixels under this target pixel.
      const double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
      double tone = 0, alpha = 0, area = 0;
      for (int v = static_cast<int>(y0); v < std::min<int>(image.height, static_cast<int>(std::ceil(y1))); ++v) {
        const double wy = std::min<double>(v + 1, y1) - std::max<double>(v, y0);
        for (int u = static_cast<int>(x0); u < std::min<int>(image.width, static_cast<int>(std::ceil(x1))); ++u) {
          const double w = wy * (std::min<double>(u + 1, x1) - std::max<double>(u, x0));
          const std::size_t i = static_cast<std::size_t>(v) * image.width + u;
          const double a = image.alpha[i];
          tone += w * a * image.tone[i];
          alpha += w * a;
          area += w;
        }
      }
      const std::size_t o = static_cast<std::size_t>(y) * width + x;
      out.tone[o] = alpha > 0 ? static_cast<float>(tone / alpha) : 1.0F;
      out.alpha[o] = area > 0 ? static_cast<float>(alpha / area) : 0.0F;
    }
  }
  return out;
}

int HeightForWidth(const ToneImage& image, int width) {
  // A pixel of the reader's screen is narrower than it is tall: fewer rows keep the shape.
  return static_cast<int>(std::lround(static_cast<double>(image.height) * width / image.width *
                                      kPixelAspect));
}

InkImage Reduce(const ToneImage& image, Reduction reduction, float threshold) {
  InkImage out{image.width, image.height, std::vector<Ink>(image.tone.size(), Ink::kNone)};
  // A column ends at its first pixel of low coverage; below that it is page background.
  std::vector<int> column_end(static_cast<std::size_t>(image.width), image.height);
  for (int x = 0; x < image.width; ++x) {
    for (int y = 0; y < image.height; ++y) {
      if (image.alpha[static_cast<std::size_t>(y) * image.width + x] < 0.5F) {
        column_end[static_cast<std::size_t>(x)] = y;
        break;
      }
    }
  }
  std::vector<float> tone = image.tone;  // diffusion spreads its error into this copy
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (y >= column_end[static_cast<std::size_t>(x)]) continue;
      const std::size_t i = static_cast<std::size_t>(y) * image.width + x;
      float limit = threshold;
      if (reduction == Reduction::kOrdered) {
        limit = (kBayer[static_cast<std::size_t>((y % 4) * 4 + x % 4)] + 0.5F) / 16.0F;
      }
      const Ink ink = tone[i] >= limit ? Ink::kWhite : Ink::kBrown;
      out.ink[i] = ink;
      if (reduction != Reduction::kDiffusion) continue;
      // Floyd-Steinberg: the rounding error goes on to the neighbours not yet decided.
      const float error = tone[i] - (ink == Ink::kWhite ? 1.0F : 0.0F);
      auto spread = [&](int dx, int dy, float share) {
        const int u = x + dx, v = y + dy;
        if (u < 0 || u >= image.width || v >= image.height) return;
        tone[static_cast<std::size_t>(v) * image.width + u] += error * share;
      };
      spread(1, 0, 7.0F / 16);
      spread(-1, 1, 3.0F / 16);
      spread(0, 1, 5.0F / 16);
      spread(1, 1, 1.0F / 16);
    }
  }
  return out;
}

std::vector<std::string> EncodeColumns(const InkImage& image) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(image.width));
  for (int x = 0; x < image.width; ++x) {
    std::vector<Ink> column;
    for (int y = 0; y < image.height && image.At(x, y) != Ink::kNone; ++y) {
      column.push_back(image.At(x, y));
    }
    std::string line;
    // A column of one pixel cannot be drawn (a stroke paints two); it is left empty.
    if (column.size() >= 2) {
      if (column[column.size() - 1] != column[column.size() - 2]) column.back() = column[column.size() - 2];
      // Every stroke but the last gives its run d pixels (its end pixel is painted over by the
      // next stroke); the last gives d + 1, so it is one shorter than its run.
      std::size_t start = 0;
      while (start < column.size()) {
        std::size_t end = start;
        while (end < column.size() && column[end] == column[start]) ++end;
        const int run = static_cast<int>(end - start);
        AppendStrokes(line, column[start], end == column.size() ? run - 1 : run);
        start = end;
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string EncodeFile(const InkImage& image) {
  std::string file;
  for (const std::string& line : EncodeColumns(image)) {
    file += line;
    file += "\r\n";
  }
  return file;
}

}  // namespace qvp
