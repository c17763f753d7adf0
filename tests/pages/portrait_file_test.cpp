// The issue's picture file keeps to the picture's place and format: at most 114 columns, each
// ended by carriage return and line feed, strokes only (never a byte that shapes the lines), no
// column taller than the page body, and both colours used.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(PortraitFile, FitsThePicturesPlaceAndFormat) {
  std::ifstream in(std::string(QV_ISSUE_FILES_DIR) + "/PORTRAIT.QVP", std::ios::binary);
  ASSERT_TRUE(in) << "the issue's PORTRAIT.QVP is missing";
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GE(file.size(), 2U);
  ASSERT_EQ(file.substr(file.size() - 2), "\r\n");

  int columns = 0;
  int brown_strokes = 0;
  int white_strokes = 0;
  std::size_t start = 0;
  while (start < file.size()) {
    const std::size_t end = file.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    int height_px = 0;
    for (std::size_t i = start; i < end; ++i) {
      const int value = static_cast<unsigned char>(file[i]);
      ASSERT_GE(value, 60) << "column " << columns << " byte " << i - start;
      if (value <= 157) {
        ++brown_strokes;
        height_px += value - 59;
      } else {
        ++white_strokes;
        height_px += value - 157;
      }
    }
    // A column of strokes d1..dk covers the pixels 0 to d1 + ... + dk.
    EXPECT_LE(height_px + 1, 266) << "column " << columns;
    ++columns;
    start = end + 2;
  }
  EXPECT_GE(columns, 1);
  EXPECT_LE(columns, 114);
  EXPECT_GT(brown_strokes, 0);
  EXPECT_GT(white_strokes, 0);
}

}  // namespace
