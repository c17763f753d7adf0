// qvp_convert: an ordinary PNG in, a two-colour QVP picture file out.
//
//   qvp_convert [--width N] [--height N] [--dither none|ordered|diffusion] [--threshold T]
//               input.png output.qvp
//
// The picture is resampled to N columns (default 114, at most 114) and to the height that keeps
// its proportions on the reader's tall pixels (at most 266), unless --height is given. Light
// tones become white (15), dark ones brown (6); transparent pixels end a column early.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qvp_encode.h"

namespace {

// Reads the PNG through libpng's simplified API as grey plus coverage, scaled to 0..1, one value
// per pixel in row order; on an error it prints libpng's message and gives nullopt.
std::optional<qvp::ToneImage> ReadTones(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
    std::cerr << "qvp_convert: " << path << ": " << png.message << "\n";
    return std::nullopt;
  }
  // Setting the format before the finish makes libpng convert any colour type to two bytes per
  // pixel, which the 2*i indexing below depends on.
  png.format = PNG_FORMAT_GA;  // grey and coverage, 8 bits each
  std::vector<png_byte> buffer(PNG_IMAGE_SIZE(png));
  // A row stride of 0 asks for rows packed one after another, which matches the buffer's size.
  if (png_image_finish_read(&png, nullptr, buffer.data(), 0, nullptr) == 0) {
    std::cerr << "qvp_convert: " << path << ": " << png.message << "\n";
    png_image_free(&png);
    return std::nullopt;
  }
  qvp::ToneImage image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
  image.tone.resize(count);
  image.alpha.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    // For example, the byte pair 255, 128 gives tone 1.0 and alpha about 0.5.
    image.tone[i] = buffer[2 * i] / 255.0F;
    image.alpha[i] = buffer[2 * i + 1] / 255.0F;
  }
  return image;
}

int Usage() {
  std::cerr << "usage: qvp_convert [--width N] [--height N] [--dither none|ordered|diffusion] "
               "[--threshold T] input.png output.qvp\n";
  return 2;
}

bool ParseInt(std::string_view text, int& value) {
  char* end = nullptr;
  const std::string copy(text);
  const long parsed = std::strtol(copy.c_str(), &end, 10);
  // The whole text must be a number from 1 to 100000, so "12px", "0" and "" are refused.
  if (end == copy.c_str() || *end != '\0' || parsed < 1 || parsed > 100000) return false;
  value = static_cast<int>(parsed);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The width defaults to the widest the picture's place allows.
  int width = qvp::kMaxColumns;
  std::optional<int> height;
  qvp::Reduction reduction = qvp::Reduction::kDiffusion;
  float threshold = 0.5F;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that is the last argument has no value and falls to the final branch, which prints
    // the usage.
    const bool has_value = i + 1 < argc;
    if (arg == "--width" && has_value) {
      if (!ParseInt(argv[++i], width)) return Usage();
    } else if (arg == "--height" && has_value) {
      int value = 0;
      if (!ParseInt(argv[++i], value)) return Usage();
      height = value;
    } else if (arg == "--dither" && has_value) {
      const std::string_view kind = argv[++i];
      if (kind == "none") reduction = qvp::Reduction::kThreshold;
      else if (kind == "ordered") reduction = qvp::Reduction::kOrdered;
      else if (kind == "diffusion") reduction = qvp::Reduction::kDiffusion;
      else return Usage();
    } else if (arg == "--threshold" && has_value) {
      // strtof stops at the first bad character without an error, so "0.3x" reads as 0.3, and text
      // with no number reads as 0, which the range check refuses along with 1 and anything
      // outside.
      threshold = std::strtof(argv[++i], nullptr);
      if (!(threshold > 0.0F && threshold < 1.0F)) return Usage();
    } else if (!arg.empty() && arg[0] != '-') {
      files.emplace_back(arg);
    } else {
      return Usage();
    }
  }
  if (files.size() != 2) return Usage();

  const std::optional<qvp::ToneImage> source = ReadTones(files[0]);
  if (!source) return 1;
  // Without --height, the height comes from the picture's proportions at the chosen width.
  const int rows = height.value_or(qvp::HeightForWidth(*source, width));
  // Given and derived sizes are both checked here, after the picture is read, because only then is
  // the derived height known.
  if (width > qvp::kMaxColumns || rows > qvp::kMaxHeight_px || rows < 2) {
    std::cerr << "qvp_convert: " << width << " x " << rows << " does not fit the picture's place ("
              << qvp::kMaxColumns << " x " << qvp::kMaxHeight_px << "); give --width or --height\n";
    return 1;
  }
  const qvp::InkImage inks = qvp::Reduce(qvp::Resample(*source, width, rows), reduction, threshold);
  // The output is opened only after every check, so a bad size leaves an existing file untouched;
  // a failed open also shows up as a failed flush.
  std::ofstream out(files[1], std::ios::binary);
  out << qvp::EncodeFile(inks);
  if (!out.flush()) {
    std::cerr << "qvp_convert: cannot write " << files[1] << "\n";
    return 1;
  }
  std::cout << files[1] << ": " << width << " columns, " << rows << " pixels tall\n";
  return 0;
}
