// The picture renderer: strokes by byte class, columns from x = 526, the dot after each column,
// clipping to the page body, and the notice for a picture that cannot be read.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "art/graphics.h"
#include "machine/colours.h"
#include "machine/display.h"
#include "pages/qvp_picture.h"
#include "qvp_encode.h"
#include "services/graphics_state.h"
#include "services/print_at.h"
#include "services/screen_services.h"
#include "services/services_state.h"
#include "tests/pages/page_screen.h"
#include "tests/read_faults.h"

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

// The issue's own portrait drawn by the renderer against the same columns run stroke by stroke
// as macro texts ("c=" colour "d=" length, the dot between columns): the same pixels and the
// same drawing state, in the page body and in viewports that cut its columns and runs.
struct PortraitViewport {
  const char* name;
  int left, top, right, bottom;
};
void PrintTo(const PortraitViewport& c, std::ostream* out) { *out << c.name; }

// Each stroke byte of a column line run as its macro text ("c=" colour "d=" length).
void RunColumnAsMacroTexts(const std::string& line) {
  for (const char c : line) {
    const int value = static_cast<unsigned char>(c);
    if (value < 60) continue;  // a carriage return left by getline among them
    const int colour = value >= 158 ? kWhite : kBrown;
    const int length = value >= 158 ? value - 157 : value - 59;
    RunDrawMacro("c=" + MacroRef(static_cast<std::int16_t>(colour)) + "d=" + MacroRef(static_cast<std::int16_t>(length)));
  }
}

void ExpectTheSameDrawingState(const GraphicsState& a, const GraphicsState& b) {
  EXPECT_EQ(std::tie(a.pen_x, a.pen_y, a.pen_fraction_x, a.pen_fraction_y, a.current_colour, a.default_foreground,
                     a.macro_scale, a.blind_pending, a.keep_pen_pending),
            std::tie(b.pen_x, b.pen_y, b.pen_fraction_x, b.pen_fraction_y, b.current_colour, b.default_foreground,
                     b.macro_scale, b.blind_pending, b.keep_pen_pending));
}

std::string IssuesPortraitFile() {
  std::ifstream file(QV_ISSUE_FILES_DIR "/PORTRAIT.QVP", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class TheIssuesPortrait : public QvpPictureTest, public ::testing::WithParamInterface<PortraitViewport> {
 protected:
  static std::string File() { return IssuesPortraitFile(); }
  void UseViewport() const {
    const PortraitViewport& v = GetParam();
    ASSERT_EQ(SetViewport(v.left, v.top, v.right, v.bottom), Outcome::kOk);
  }
  static void DrawAsMacroTexts(const std::string& file) {
    int x = kLeft;
    PlotPoint(IntPoint{x, 0});
    std::istringstream lines(file);
    for (std::string line; std::getline(lines, line);) {
      RunColumnAsMacroTexts(line);
      PlotPoint(IntPoint{++x, 0});
    }
  }
  struct Drawn {
    std::vector<std::uint8_t> pixels;
    GraphicsState state;
  };
  static Drawn Now() { return {TheDisplay().pixels, Graphics()}; }
};

TEST_P(TheIssuesPortrait, DrawsAsItsStrokesRunAsMacroTexts) {
  const std::string file = File();
  ASSERT_GT(file.size(), 6000u);
  WriteFile("PORTRAIT.QVP", file);
  UseViewport();
  DrawQvpPicture();
  const Drawn renderer = Now();
  StartReadingScreen();  // the same screen again, untouched
  ShowPageNumbers();
  UseViewport();
  DrawAsMacroTexts(file);
  const Drawn macros = Now();
  EXPECT_TRUE(renderer.pixels == macros.pixels) << "the pixels differ";
  ExpectTheSameDrawingState(renderer.state, macros.state);
  EXPECT_GT(CountPixels(kBrown, 0, 0, 639, 349) + CountPixels(kWhite, 0, 0, 639, 349), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Viewports, TheIssuesPortrait,
    ::testing::Values(PortraitViewport{"PageBody", 0, 40, 639, 306},
                      // Columns from x = 576 (526 from its left), cut at its right edge; runs cut at its bottom.
                      PortraitViewport{"CutsColumnsAndRuns", 50, 90, 600, 200},
                      PortraitViewport{"WholeScreen", 0, 0, 639, 349}),
    [](const auto& info) { return std::string(info.param.name); });

// The issue's portrait cut short, as a shorter file or by a read that fails part-way, against
// the picture read line by line and each line's strokes run as macro texts: the same pixels, text
// shadow and drawing state at every cut, the notice included where a read failed.
enum class Cut { kFileEnds, kReadFails };
struct PortraitCut {
  const char* name;
  Cut cut;
  std::ptrdiff_t bytes;  // of the file that arrive; negative: all but that many
};
void PrintTo(const PortraitCut& c, std::ostream* out) { *out << c.name; }

class TheIssuesPortraitCutShort : public QvpPictureTest, public ::testing::WithParamInterface<PortraitCut> {
 protected:
  // The picture as it was drawn before it was read whole: line by line, each line's strokes as
  // macro texts, the dot after each column, the notice when a line could not be read.
  static void DrawLineByLine() {
    int x = kLeft;
    const bool opened = OpenTextFile("PORTRAIT.QVP") == Outcome::kOk;
    PlotPoint(IntPoint{x, 0});
    ASSERT_TRUE(opened);
    std::string line;
    bool readable = true;
    while (!AtFileEnd()) {
      if (ReadTextLine(line) != Outcome::kOk) {
        readable = false;
        break;
      }
      RunColumnAsMacroTexts(line);
      PlotPoint(IntPoint{++x, 0});
    }
    CloseTextFile();
    if (!readable) {
      int row = 5;
      for (const char* notice : {"Picture file", "PORTRAIT.QVP", "could not be", "read."}) PrintAt(row++, 67, notice);
    }
  }
  struct Shown {
    std::vector<std::uint8_t> pixels;
    std::array<std::uint8_t, kTextColumns * kMaxTextRows> printed;
    GraphicsState state;
  };
  static Shown Now() { return {TheDisplay().pixels, TheDisplay().printed, Graphics()}; }
  // Draws in a fresh page body with the file and the read as the cut has them.
  template <class Draw>
  Shown DrawCut(const std::string& file, Draw draw) {
    StartReadingScreen();
    ShowPageNumbers();
    const PortraitCut& c = GetParam();
    const auto arriving = static_cast<std::size_t>(c.bytes >= 0 ? c.bytes : static_cast<std::ptrdiff_t>(file.size()) + c.bytes);
    WriteFile("PORTRAIT.QVP", c.cut == Cut::kFileEnds ? file.substr(0, arriving) : file);
    const InjectedReads reads(c.cut == Cut::kReadFails ? arriving : InjectedReads::kNever);
    draw();
    return Now();
  }
};

TEST_P(TheIssuesPortraitCutShort, DrawsWhatTheLineByLineReadDrew) {
  const std::string file = IssuesPortraitFile();
  ASSERT_GT(file.size(), kTextFileBufferSize + 33);
  const Shown whole = DrawCut(file, [] { DrawQvpPicture(); });
  const Shown by_line = DrawCut(file, [] { DrawLineByLine(); });
  EXPECT_TRUE(whole.pixels == by_line.pixels) << "the pixels differ";
  EXPECT_TRUE(whole.printed == by_line.printed) << "the printed text differs";
  ExpectTheSameDrawingState(whole.state, by_line.state);
  // The notice shows exactly when a read failed.
  EXPECT_EQ(PrintedAt(6, 67, 12) == "PORTRAIT.QVP", GetParam().cut == Cut::kReadFails);
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, TheIssuesPortraitCutShort,
    // The portrait's first line is 6 bytes, then carriage return and line feed.
    ::testing::Values(PortraitCut{"FileOfNoBytes", Cut::kFileEnds, 0},
                      PortraitCut{"FileEndsInAColumn", Cut::kFileEnds, 17},
                      PortraitCut{"FileEndsBetweenCarriageReturnAndLineFeed", Cut::kFileEnds, 7},
                      PortraitCut{"FileEndsPastTheFirstBuffer", Cut::kFileEnds, kTextFileBufferSize + 33},
                      PortraitCut{"FileEndsAByteShort", Cut::kFileEnds, -1},
                      PortraitCut{"ReadFailsAtOnce", Cut::kReadFails, 0},
                      PortraitCut{"ReadFailsInAColumn", Cut::kReadFails, 17},
                      PortraitCut{"ReadFailsBetweenCarriageReturnAndLineFeed", Cut::kReadFails, 7},
                      PortraitCut{"ReadFailsAtTheFirstBuffersEnd", Cut::kReadFails, kTextFileBufferSize},
                      PortraitCut{"ReadFailsPastTheFirstBuffer", Cut::kReadFails, kTextFileBufferSize + 33},
                      PortraitCut{"ReadFailsAByteShort", Cut::kReadFails, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
