#include "machine/display.h"
#include "screen_out/monitor_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>

namespace qv {
namespace {

// Rows alternating black and white, one pixel each: the hardest picture to scale evenly.
RgbImage StripedRows(int width_px, int height_px) {
  RgbImage image{width_px, height_px, {}};
  for (int y = 0; y < height_px; ++y) {
    const std::uint8_t v = y % 2 ? 255 : 0;
    image.pixels.insert(image.pixels.end(), static_cast<std::size_t>(width_px), Rgb{v, v, v});
  }
  return image;
}

TEST(MonitorPicture, WholeNumberEnlargementIsExactBlocks) {
  const RgbImage doubled = ResizePicture(StripedRows(4, 3), 8, 6);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(doubled.pixels[y * 8 + x].r, (y / 2) % 2 ? 255 : 0) << x << "," << y;
    }
  }
}

TEST(MonitorPicture, The350RowScreenStretchesTo4To3WithEveryRowStillSeen) {
  const RgbImage stretched = ResizePicture(StripedRows(640, 350), kMonitorPictureWidthPx, kMonitorPictureHeightPx);
  ASSERT_EQ(stretched.pixels.size(), 1280u * 960u);
  // Each source row stays visible: at least two output rows that are more it than its neighbours.
  int whites = 0, blacks = 0;
  for (int y = 0; y < 960; ++y) {
    const int v = stretched.pixels[static_cast<std::size_t>(y) * 1280].r;
    whites += v >= 192;
    blacks += v <= 63;
  }
  EXPECT_GE(whites, 175 * 2);
  EXPECT_GE(blacks, 175 * 2);
}

TEST(MonitorPicture, ShrinkingAveragesWhatEachPixelCovers) {
  const RgbImage half = ResizePicture(StripedRows(2, 4), 1, 2);
  EXPECT_EQ(half.pixels, (std::vector<Rgb>{{128, 128, 128}, {128, 128, 128}}));
}

TEST(MonitorPicture, ShrinkingFarAveragesEveryRowAndColumn) {
  // A thousand rows and columns into one pixel: most weigh less than a 256th, and still count.
  RgbImage wide{1000, 1000, {}};
  // Red in the left half, blue in the top half.
  for (int i = 0; i < 1000 * 1000; ++i) {
    wide.pixels.push_back({static_cast<std::uint8_t>(i % 1000 < 500 ? 255 : 0), 0,
                           static_cast<std::uint8_t>(i / 1000 < 500 ? 255 : 0)});
  }
  EXPECT_EQ(ResizePicture(wide, 1, 1).pixels, (std::vector<Rgb>{{128, 0, 128}}));
  EXPECT_EQ(ResizePicture(wide, 1, 2).pixels, (std::vector<Rgb>{{128, 0, 255}, {128, 0, 0}}));
}

TEST(MonitorPicture, EveryScreenBecomes1280x960) {
  Display display;  // the text screen, 640x400
  EXPECT_EQ(MonitorPicture(display).width_px, 1280);
  EXPECT_EQ(MonitorPicture(display).height_px, 960);
}

// The enlargement as a real-valued filter: each output pixel the two nearest pixels of the
// picture enlarged by whole numbers, weighted by distance, across and then down, rounded to the
// nearest byte. The weights the monitor's sizes need are exact in binary, so the integer filter
// must come to the very same bytes.
RgbImage EnlargedByRealFilter(const RgbImage& picture, int width_px, int height_px) {
  struct Tap {
    int below, above;
    double above_weight;
  };
  const auto taps = [](int from, int to) {
    std::vector<Tap> along;
    const int factor = (to + from - 1) / from;
    const int enlarged = from * factor;
    for (int out = 0; out < to; ++out) {
      const double centre = (out + 0.5) * enlarged / to - 0.5;
      const int below = std::clamp(static_cast<int>(std::floor(centre)), 0, enlarged - 1);
      const int above = std::min(below + 1, enlarged - 1);
      along.push_back({below / factor, above / factor, std::clamp(centre - below, 0.0, 1.0)});
    }
    return along;
  };
  const auto channel = [](const Rgb& p, int c) { return c == 0 ? p.r : c == 1 ? p.g : p.b; };
  const std::vector<Tap> across = taps(picture.width_px, width_px);
  const std::vector<Tap> down = taps(picture.height_px, height_px);
  RgbImage out{width_px, height_px, {}};
  for (int y = 0; y < height_px; ++y) {
    for (int x = 0; x < width_px; ++x) {
      std::uint8_t bytes[3];
      for (int c = 0; c < 3; ++c) {
        const auto row = [&](int source_y) {
          const Rgb* line = &picture.pixels[static_cast<std::size_t>(source_y) * picture.width_px];
          return (1 - across[x].above_weight) * channel(line[across[x].below], c) +
                 across[x].above_weight * channel(line[across[x].above], c);
        };
        const double value = (1 - down[y].above_weight) * row(down[y].below) + down[y].above_weight * row(down[y].above);
        bytes[c] = static_cast<std::uint8_t>(std::lround(value));
      }
      out.pixels.push_back({bytes[0], bytes[1], bytes[2]});
    }
  }
  return out;
}

struct ScreenSize {
  int width_px, height_px;
};
void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width_px << "x" << size.height_px; }

class MonitorEnlargement : public testing::TestWithParam<ScreenSize> {};

TEST_P(MonitorEnlargement, ComesToTheBytesOfTheRealFilter) {
  // Every byte value in every channel, at random: the colours of any palette.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  RgbImage screen{GetParam().width_px, GetParam().height_px, {}};
  for (int i = 0; i < screen.width_px * screen.height_px; ++i) {
    screen.pixels.push_back({static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                             static_cast<std::uint8_t>(byte(random))});
  }
  const RgbImage integer = ResizePicture(screen, kMonitorPictureWidthPx, kMonitorPictureHeightPx);
  const RgbImage real = EnlargedByRealFilter(screen, kMonitorPictureWidthPx, kMonitorPictureHeightPx);
  ASSERT_EQ(integer.pixels.size(), real.pixels.size());
  EXPECT_TRUE(integer == real) << "first difference at pixel "
                               << std::mismatch(integer.pixels.begin(), integer.pixels.end(), real.pixels.begin()).first -
                                      integer.pixels.begin();
}

// The three screens: the reading screen, the text screen and the tall graphics screen.
INSTANTIATE_TEST_SUITE_P(Screens, MonitorEnlargement,
                         testing::Values(ScreenSize{640, 350}, ScreenSize{640, 400}, ScreenSize{640, 480}),
                         [](const auto& info) { return std::to_string(info.param.height_px) + "Rows"; });

}  // namespace
}  // namespace qv
