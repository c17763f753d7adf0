// The picture renderer: strokes by byte class, columns from x = 526, the dot after each column,
// clipping to the page body, and the notice for a picture that cannot be read.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <utility>
#include <vector>

#include "services/graphics_state.h"
#include "pages/qvp_picture.h"
#include "platform/colours.h"
#include "tests/pages/page_screen.h"
#include "tests/read_faults.h"
#include "qvp_encode.h"

namespace qv::test {
namespace {

constexpr int kDot = 14;  // the editorial page's foreground when the picture is drawn
constexpr int kLeft = 526;
constexpr int kTop = 40;

std::vector<int> Pixels(int colour, int count) { return std::vector<int>(count, colour); }
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class QvpPictureTest : public PageScreenTest {
 protected:
  void SetUp() override {
    PageScreenTest::SetUp();
    ShowPageNumbers();  // the body viewport, cleared, foreground 14
  }
  // The picture file from its column lines, each ended by carriage return and line feed.
  void WritePicture(const std::vector<std::string>& columns) const {
    std::string file;
    for (const std::string& column : columns) file += column + "\r\n";
    WriteFile("PORTRAIT.QVP", file);
  }
  // The attributes of screen column x from the body's top, `count` pixels.
  static std::vector<int> Column(int x, int count) {
    std::vector<int> pixels;
    for (int y = kTop; y < kTop + count; ++y) pixels.push_back(Pixel(x, y));
    return pixels;
  }
};

TEST_F(QvpPictureTest, EmptyFileDrawsOnlyTheFirstDot) {
  WriteFile("PORTRAIT.QVP", "");
  DrawQvpPicture();
  EXPECT_EQ(Pixel(kLeft, kTop), kDot);
  EXPECT_EQ(CountPixels(0, 0, kTop, 639, 306), 640 * 267 - 1);
}

struct StrokeCase {
  const char* name;
  std::string line;
  std::vector<int> column;  // expected pixels from the body's top; then background
};

void PrintTo(const StrokeCase& c, std::ostream* out) { *out << c.name; }


class QvpStrokes : public QvpPictureTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(QvpStrokes, PaintTheColumnFromTheTop) {
  WritePicture({GetParam().line});
  DrawQvpPicture();
  const std::vector<int>& expected = GetParam().column;
  std::vector<int> with_background = expected;
  with_background.push_back(0);
  EXPECT_EQ(Column(kLeft, static_cast<int>(with_background.size())), with_background);
  // The dot plotted after the last line stands at the top of the next column.
  EXPECT_EQ(Column(kLeft + 1, 2), (std::vector<int>{kDot, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, QvpStrokes,
    ::testing::Values(
        StrokeCase{"LessThanAtTheTopIsATwoPixelMark", "<", Pixels(kBrown, 2)},
        StrokeCase{"LaterLessThanAddsOnePixel", "<<", Pixels(kBrown, 3)},
        StrokeCase{"Byte157IsTheLongestBrown", "\x9D", Pixels(kBrown, 99)},
        StrokeCase{"Byte158IsTheShortestWhite", "\x9E", Pixels(kWhite, 2)},
        StrokeCase{"Byte255IsTheLongestWhite", "\xFF", Pixels(kWhite, 99)},
        // Each stroke starts on the last pixel of the one before and paints over it.
        StrokeCase{"NextStrokePaintsOverTheSharedPixel", "\x9E<", Join({Pixels(kWhite, 1), Pixels(kBrown, 2)})},
        StrokeCase{"LongColumn", "\x9D\xA7", Join({Pixels(kBrown, 98), Pixels(kWhite, 11)})},
        // Bytes below 60 draw nothing and leave the pen where it is.
        StrokeCase{"LowBytesAreSkipped", std::string("\x01;\x1B\x3B", 4) + "A\x3B" "A",
                   Pixels(kBrown, 13)},
        StrokeCase{"NoStrokeKeepsTheDot", ";;", Pixels(kDot, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QvpPictureTest, LinesAreColumnsFromX526) {
  WritePicture({"<", "", "\x9E", "=" "\x9F"});
  DrawQvpPicture();
  EXPECT_EQ(Column(kLeft, 3), (std::vector<int>{kBrown, kBrown, 0}));
  EXPECT_EQ(Column(kLeft + 1, 2), (std::vector<int>{kDot, 0}));
  EXPECT_EQ(Column(kLeft + 2, 3), (std::vector<int>{kWhite, kWhite, 0}));
  EXPECT_EQ(Column(kLeft + 3, 6), (std::vector<int>{kBrown, kBrown, kWhite, kWhite, kWhite, 0}));
  EXPECT_EQ(Column(kLeft + 4, 2), (std::vector<int>{kDot, 0}));
  EXPECT_EQ(Pixel(kLeft - 1, kTop), 0);
}

TEST_F(QvpPictureTest, StrokesAreClippedAtTheBodyBottom) {
  WritePicture({"\x9D\x9D\x9D"});  // 295 pixels from the body's top
  DrawQvpPicture();
  EXPECT_EQ(Pixel(kLeft, 306), kBrown);
  EXPECT_EQ(Pixel(kLeft, 307), 13);  // the status band stays
}

TEST_F(QvpPictureTest, ColumnsPastTheScreenEdgeAreClippedAway) {
  // 114 columns reach x = 639; the dot after them and a 115th column fall outside.
  WritePicture(std::vector<std::string>(115, "\xFF\xFF"));
  DrawQvpPicture();
  EXPECT_EQ(Column(639, 198), Join({Pixels(kWhite, 197), Pixels(0, 1)}));
  EXPECT_EQ(CountPixels(kWhite, 0, kTop, kLeft - 1, 306), 0);  // nothing wrapped onto the left
  EXPECT_EQ(CountPixels(kWhite, kLeft, kTop, 639, 306), 114 * 197);
}

TEST_F(QvpPictureTest, MissingFileShowsANoticeInThePicturesPlace) {
  DrawQvpPicture();
  EXPECT_EQ(Pixel(kLeft, kTop), kDot);
  EXPECT_EQ(PrintedAt(5, 67, 12), "Picture file");
  EXPECT_EQ(PrintedAt(6, 67, 12), "PORTRAIT.QVP");
  EXPECT_EQ(PrintedAt(7, 67, 12), "could not be");
  EXPECT_EQ(PrintedUpTo(8, 67, 12), "read.");
  EXPECT_EQ(InksOfCell(6, 67), std::set<int>{kDot});
  EXPECT_EQ(Graphics().default_foreground, kDot);
}

TEST_F(QvpPictureTest, AReadErrorKeepsTheColumnsDrawnAndShowsTheNotice) {
  WritePicture({"<", "\x9E", "<<", "<"});
  const InjectedReads reads(2 * 3);  // the first two columns arrive, then the disk fails
  DrawQvpPicture();
  EXPECT_EQ(Column(kLeft, 3), (std::vector<int>{kBrown, kBrown, 0}));
  EXPECT_EQ(Column(kLeft + 1, 3), (std::vector<int>{kWhite, kWhite, 0}));
  EXPECT_EQ(Column(kLeft + 2, 2), (std::vector<int>{kDot, 0}));  // no third column
  EXPECT_EQ(PrintedAt(6, 67, 12), "PORTRAIT.QVP");
  EXPECT_EQ(PrintedAt(7, 67, 12), "could not be");
}

// A picture made by the portrait converter's encoder draws back exactly as it was made: every
// column from the body's top in its inks, the background below its end, the dot alone in an
// empty column. Runs are at least two pixels (the encoder's one lossy case is a lone last pixel).
TEST_F(QvpPictureTest, AnEncodedPictureDrawsAsItWasMade) {
  using qvp::Ink;
  const std::vector<std::vector<std::pair<Ink, int>>> columns = {
      {{Ink::kBrown, 30}, {Ink::kWhite, 50}},
      {},                                               // empty: only the dot
      {{Ink::kWhite, qvp::kMaxHeight_px}},              // the whole height, several strokes
      {{Ink::kBrown, 2}, {Ink::kWhite, 2}, {Ink::kBrown, 2}, {Ink::kWhite, 2}, {Ink::kBrown, 3}},
      {{Ink::kBrown, 120}},                             // longer than one stroke
      {{Ink::kWhite, 3}, {Ink::kBrown, 5}},
  };
  qvp::InkImage image;
  image.width = static_cast<int>(columns.size());
  image.height = qvp::kMaxHeight_px;
  image.ink.assign(static_cast<std::size_t>(image.width * image.height), Ink::kNone);
  std::vector<std::vector<int>> expected(columns.size());
  for (std::size_t x = 0; x < columns.size(); ++x) {
    for (const auto& [ink, length] : columns[x]) {
      for (int i = 0; i < length; ++i) {
        const auto y = static_cast<int>(expected[x].size());
        image.ink[static_cast<std::size_t>(y * image.width) + x] = ink;
        expected[x].push_back(ink == Ink::kBrown ? kBrown : kWhite);
      }
    }
    if (expected[x].empty()) expected[x].push_back(kDot);
    if (static_cast<int>(expected[x].size()) < qvp::kMaxHeight_px) expected[x].push_back(0);
  }
  WriteFile("PORTRAIT.QVP", qvp::EncodeFile(image));
  DrawQvpPicture();
  for (std::size_t x = 0; x < columns.size(); ++x) {
    EXPECT_EQ(Column(kLeft + static_cast<int>(x), static_cast<int>(expected[x].size())), expected[x])
        << "column " << x;
  }
}

TEST_F(QvpPictureTest, DrawsTheSamePictureOnEveryCall) {
  WritePicture({"\x9E<", "\xA0"});
  DrawQvpPicture();
  const std::vector<std::uint8_t> first = TheDisplay().pixels;
  ShowPageNumbers();
  DrawQvpPicture();
  EXPECT_EQ(TheDisplay().pixels, first);
}

}  // namespace
}  // namespace qv::test
