#include "platform/monitor_picture.h"

#include <gtest/gtest.h>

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

TEST(MonitorPicture, EveryScreenBecomes1280x960) {
  Display display;  // the text screen, 640x400
  EXPECT_EQ(MonitorPicture(display).width_px, 1280);
  EXPECT_EQ(MonitorPicture(display).height_px, 960);
}

}  // namespace
}  // namespace qv
