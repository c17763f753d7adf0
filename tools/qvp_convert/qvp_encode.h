// From a picture of light and dark tones to the lines of a QVP picture file: resampling to the
// reader's tall pixels, reduction to its two colours, and the column strokes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qvp {

inline constexpr int kMaxColumns = 114;     // x 526..639 of the page body
inline constexpr int kMaxHeight_px = 266;   // the page body's height below its top row
inline constexpr int kMaxStroke_px = 98;
inline constexpr double kPixelAspect = 187.0 / 256.0;  // width / height of a 640x350 pixel

// A picture of tones 0 (dark) .. 1 (light) with coverage (alpha) 0..1, row by row.
struct ToneImage {
  int width = 0;
  int height = 0;
  std::vector<float> tone;
  std::vector<float> alpha;
};

// The two colours of the picture, and "nothing": the page background below a column's end.
enum class Ink : std::uint8_t { kBrown, kWhite, kNone };

// Columns of inks, each from the top down; a column ends at its first kNone.
struct InkImage {
  int width = 0;
  int height = 0;
  std::vector<Ink> ink;  // row by row
  Ink At(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x]; }
};

enum class Reduction : std::uint8_t { kThreshold, kOrdered, kDiffusion };

// Box-filter resampling to width x height.
ToneImage Resample(const ToneImage& image, int width, int height);
// The height that keeps the picture's proportions on the reader's screen at `width` columns.
int HeightForWidth(const ToneImage& image, int width);
// Tones at or above the threshold become white; coverage below one half ends the column there.
InkImage Reduce(const ToneImage& image, Reduction reduction, float threshold = 0.5F);
// The file's lines, one per column, each the stroke bytes of that column (no line end).
// A lone last pixel of a column takes the colour above it: a stroke always paints two pixels.
std::vector<std::string> EncodeColumns(const InkImage& image);
// The whole file: the lines with carriage-return/line-feed line ends.
std::string EncodeFile(const InkImage& image);

}  // namespace qvp
