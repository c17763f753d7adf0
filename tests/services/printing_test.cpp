/*
 * Tests for text printing through the services. They check where the cursor goes and when the text
 * viewport scrolls as glyphs fill a row, and how each control code moves the cursor or prints.
 * They also cover number fields and blanks, the limits of SetTextCursor, and how a printed cell
 * looks: as pixels on the graphics screens, or as a character and attribute in text mode. Most
 * tests restart the session for each case and read results back through TheDisplay, PrintedAt,
 * Pixel and GetTextCursor; PrintedAt shows '.' where no character was printed, which is how the
 * cases tell a cursor move from a printed blank.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "machine/display.h"
#include "machine/fonts.h"
#include "services_fixture.h"

namespace qv::test {
namespace {

using PrintingTest = ServicesTest;

// Rows 2..10 of the reading screen carry a marker in column 1; how far the marker of row 10 has
// moved up tells how often the text viewport scrolled.
int ScrollsSinceMarked() {
  // Searches upward from row 10 for the '0' marker. Only row 10 carries '0' and the others carry
  // '2'..'9', so the row it is found on gives the count: found on row 8 means two scrolls. Returns
  // -1 if the marker scrolled off or was never printed.
  for (int row = 10; row >= 1; --row) {
    // printed is row-major with kTextColumns cells per row, so (row - 1) * kTextColumns is column
    // 1 of that row.
    if (TheDisplay().printed[(row - 1) * kTextColumns] == '0' + 10 % 10) return 10 - row;
  }
  return -1;
}

// On EGA 350 the viewport ends at row 24 and row 25 lies outside it. On row 24 the 80th glyph
// leaves a pending wrap, which scrolls only when a further character or a line end comes, and the
// cases show that a pending wrap reads back as column 1 of the same row: 80 glyphs give {24, 1}
// with no scroll. Mid-screen the wrap moves down a row without scrolling. A line end on row 25
// scrolls the viewport and the cursor stays on row 25.
TEST_F(PrintingTest, WrapAndScrollAtTheBottomOfTheTextViewport) {
  struct Case {
    const char* name;
    int row;
    std::string text;
    LineEnd line_end;
    int scrolls;
    TextPosition cursor;
  };
  const Case cases[] = {
      {"80 glyphs on the bottom row wait", 24, std::string(80, 'x'), LineEnd::kNo, 0, {24, 1}},
      {"80 glyphs and a line end scroll once", 24, std::string(80, 'x'), LineEnd::kYes, 1, {24, 1}},
      {"the 81st glyph wraps and scrolls", 24, std::string(81, 'x'), LineEnd::kNo, 1, {24, 2}},
      {"79 glyphs and a line end", 24, std::string(79, 'x'), LineEnd::kYes, 1, {24, 1}},
      {"a line end above the bottom moves down", 5, "ab", LineEnd::kYes, 0, {6, 1}},
      {"80 glyphs mid-screen wrap without a scroll", 5, std::string(80, 'x') + "y", LineEnd::kNo, 0,
       {6, 2}},
      {"the last screen row scrolls the viewport", 25, "ab", LineEnd::kYes, 1, {25, 1}},
      {"80 glyphs on the last screen row wait", 25, std::string(80, 'x'), LineEnd::kNo, 0, {25, 1}},
      // Every character, a control code included, first carries out a pending wrap.
      {"a bell after 80 glyphs wraps first", 24, std::string(80, 'x') + "\a", LineEnd::kNo, 1,
       {24, 1}},
      {"a bell after 80 glyphs mid-screen", 5, std::string(80, 'x') + "\a", LineEnd::kNo, 0,
       {6, 1}},
      {"11 after 80 glyphs wraps, then goes home", 24, std::string(80, 'x') + "\x0b",
       LineEnd::kNo, 1, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a restarted session, so markers and scrolls from the previous case do
    // not carry over.
    session.Start("");
    ASSERT_EQ(SetScreenMode(Screen::kEga350), Outcome::kOk);
    // Markers go in rows 2..10 only, so no '0' sits in row 1 that ScrollsSinceMarked could mistake
    // for the row 10 marker.
    for (int row = 2; row <= 10; ++row) {
      SetTextCursor(row, 1);
      PrintText(std::string(1, static_cast<char>('0' + row % 10)));
    }
    // ASSERT, so that a rejected cursor position does not leave the case checking text printed
    // somewhere else.
    ASSERT_EQ(SetTextCursor(c.row, 1), Outcome::kOk);
    PrintText(c.text, c.line_end);
    EXPECT_EQ(ScrollsSinceMarked(), c.scrolls);
    EXPECT_EQ(GetTextCursor(), c.cursor);
  }
}

// "status" on row 25 stays in place after the line end at row 24 scrolls rows 1..24. "bottom"
// moves up to row 23, and the freed row 24 holds nothing printed.
TEST_F(PrintingTest, ScrollingLeavesTheLastScreenRowAlone) {
  SetScreenMode(Screen::kEga350);
  SetTextCursor(25, 1);
  PrintText("status");
  SetTextCursor(24, 1);
  PrintText("bottom", LineEnd::kYes);
  EXPECT_EQ(PrintedAt(23, 1, 6), "bottom");
  EXPECT_EQ(PrintedAt(24, 1, 6), "......");
  EXPECT_EQ(PrintedAt(25, 1, 6), "status");
}

TEST_F(PrintingTest, ScrollMovesPixelsUpOneCellAndBlanksTheFreedRow) {
  SetScreenMode(Screen::kEga350);
  TheDisplay().SetPixel(3, 14 + 5, 12);       // in text row 2
  TheDisplay().SetPixel(3, 23 * 14 + 2, 9);   // in text row 24, the bottom of the viewport
  TheDisplay().SetPixel(3, 24 * 14 + 2, 10);  // in text row 25, outside it
  SetTextCursor(24, 1);
  // An empty text with a line end at row 24 is exactly one scroll.
  PrintText("", LineEnd::kYes);
  EXPECT_EQ(Pixel(3, 5), 12);
  EXPECT_EQ(Pixel(3, 22 * 14 + 2), 9);
  EXPECT_EQ(Pixel(3, 23 * 14 + 2), 0);
  EXPECT_EQ(Pixel(3, 24 * 14 + 2), 10);
}

// Tab stops fall every 8 columns from column 1 (1, 9, 17, ...), and a tab prints blanks up to the
// next stop; from column 79 it fills 79 and 80 and ends in a pending wrap that reads back as {5,
// 1}. 13 and 10 are both line ends and 11 homes the cursor. 28 to 31 move the cursor right, left,
// up and down without printing, and they stop at column 1, row 1 and the bottom of the viewport;
// 30 may still leave row 25 upward. 8 prints as a glyph, and 7 only rings.
TEST_F(PrintingTest, ControlCodes) {
  struct Case {
    const char* name;
    TextPosition from;
    std::string text;
    TextPosition cursor;
    std::string shadow_at_from;  // what stands from the starting cell afterwards
  };
  const Case cases[] = {
      {"8 prints its glyph", {5, 10}, "\x08", {5, 11}, "\x08"},
      {"tab from column 1", {5, 1}, "\tz", {5, 10}, "        z"},
      {"tab just before a stop prints one blank", {5, 8}, "\tz", {5, 10}, " z"},
      {"tab on a stop goes to the next", {5, 9}, "\t", {5, 17}, "        "},
      {"tab near the end of the row ends in a pending wrap", {5, 79}, "\t", {5, 1}, "  "},
      {"13 is a line end", {5, 10}, "a\rb", {6, 2}, "a"},
      {"10 is a line end", {5, 10}, "a\nb", {6, 2}, "a"},
      {"11 goes home", {5, 10}, "a\x0b", {1, 1}, "a"},
      {"28 moves right", {5, 10}, "\x1c\x1c", {5, 12}, ".."},
      {"29 stops at column 1", {5, 1}, "\x1d", {5, 1}, "."},
      {"30 stops at the top", {1, 4}, "\x1e", {1, 4}, "."},
      {"31 stops at the bottom of the viewport", {24, 4}, "\x1f", {24, 4}, "."},
      {"31 does not move off the last screen row", {25, 4}, "\x1f", {25, 4}, "."},
      {"30 moves up from the last screen row", {25, 4}, "\x1e", {24, 4}, "."},
      {"7 rings and does not move", {5, 10}, "\a", {5, 10}, "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session.Start("");
    SetScreenMode(Screen::kEga350);
    SetTextCursor(c.from.row, c.from.column);
    PrintText(c.text);
    EXPECT_EQ(GetTextCursor(), c.cursor);
    // The span checked is as long as shadow_at_from, so each '.' entry proves the cell was passed
    // over without printing.
    EXPECT_EQ(PrintedAt(c.from.row, c.from.column, static_cast<int>(c.shadow_at_from.size())),
              c.shadow_at_from);
  }
}

// Two bell codes give two rings counted by the headless backend.
TEST_F(PrintingTest, BellSoundsWithoutPrinting) {
  PrintText("\a\a");
  EXPECT_EQ(backend().bell_count(), 2);
}

// Form feed (12) clears every pixel of viewport rows 1..24, which is y = 0 to 24 * 14 - 1 = 335.
// It keeps row 25, which starts at y = 336, and sends the cursor home.
TEST_F(PrintingTest, FormFeedClearsTheTextViewportOnly) {
  SetScreenMode(Screen::kEga350);
  TheDisplay().SetPixel(0, 0, 4);
  TheDisplay().SetPixel(639, 24 * 14 - 1, 4);
  TheDisplay().SetPixel(0, 24 * 14, 4);  // row 25
  SetTextCursor(10, 10);
  PrintText("\x0c");
  EXPECT_EQ(Pixel(0, 0), 0);
  EXPECT_EQ(Pixel(639, 24 * 14 - 1), 0);
  EXPECT_EQ(Pixel(0, 24 * 14), 4);
  EXPECT_EQ(GetTextCursor(), (TextPosition{1, 1}));
}

// 80 glyphs on row 5 leave a pending wrap, and the carriage return carries out that wrap as its
// only line end. So "y" lands at the start of row 6 and row 7 stays empty.
TEST_F(PrintingTest, PendingWrapThenLineEndIsOneLineEnd) {
  SetScreenMode(Screen::kEga350);
  SetTextCursor(5, 1);
  PrintText(std::string(80, 'x') + "\r" + "y");
  EXPECT_EQ(PrintedAt(6, 1, 2), "y.");
  EXPECT_EQ(PrintedAt(7, 1, 1), ".");
}

// A value is shown right-aligned in a field of `width` cells and is never cut: 5 in width 2 is "
// 5", and 123 in width 2 takes 3 cells.
TEST_F(PrintingTest, NumberFields) {
  struct Case {
    int value, width;
    const char* shown;
  };
  const Case cases[] = {{0, 2, " 0"}, {5, 2, " 5"}, {19, 2, "19"}, {7, 1, "7"}, {123, 2, "123"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    SetScreenMode(Screen::kEga350);
    SetTextCursor(23, 12);
    PrintNumberField(c.value, c.width);
    // Pads the expected text with '.' to 3 cells, so "7" becomes "7.."; the cells past the field
    // must stay unprinted.
    EXPECT_EQ(PrintedAt(23, 12, 3), (c.shown + std::string(3 - std::string(c.shown).size(), '.')));
    // The restart comes after the checks, so the first case uses the fixture's fresh session and
    // each later case a restarted one.
    session.Start("");
  }
}

// PrintBlanks prints spaces over "bcd" and moves the cursor past them, from column 2 to column 5.
TEST_F(PrintingTest, BlanksPaintOverWhatWasPrinted) {
  SetScreenMode(Screen::kEga350);
  SetTextCursor(3, 1);
  PrintText("abcdef");
  SetTextCursor(3, 2);
  PrintBlanks(3);
  EXPECT_EQ(PrintedAt(3, 1, 6), "a   ef");
  EXPECT_EQ(GetTextCursor(), (TextPosition{3, 5}));
}

// The cases give the limits per screen: rows 1..25 on EGA 350 and in text mode, rows 1..30 on VGA
// 480, and columns 1..80 on each. A rejected position returns kInvalidArgument and leaves the
// cursor at the {7, 9} set just before.
TEST_F(PrintingTest, SetTextCursorLimits) {
  struct Case {
    Screen screen;
    int row, column;
    Outcome outcome;
  };
  const Case cases[] = {
      {Screen::kEga350, 25, 1, Outcome::kOk},  {Screen::kEga350, 24, 80, Outcome::kOk},
      {Screen::kEga350, 0, 1, Outcome::kInvalidArgument},
      {Screen::kEga350, 1, 81, Outcome::kInvalidArgument},
      {Screen::kEga350, 1, 0, Outcome::kInvalidArgument},
      {Screen::kEga350, 26, 1, Outcome::kInvalidArgument},
      {Screen::kVga480, 30, 1, Outcome::kOk},  {Screen::kVga480, 29, 1, Outcome::kOk},
      {Screen::kVga480, 31, 1, Outcome::kInvalidArgument},
      {Screen::kText, 25, 80, Outcome::kOk},   {Screen::kText, 26, 1, Outcome::kInvalidArgument},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
    session.Start("");
    SetScreenMode(c.screen);
    SetTextCursor(7, 9);
    EXPECT_EQ(SetTextCursor(c.row, c.column), c.outcome);
    const TextPosition expected =
        c.outcome == Outcome::kOk ? TextPosition{c.row, c.column} : TextPosition{7, 9};
    EXPECT_EQ(GetTextCursor(), expected);
  }
}

// A glyph on a graphics screen sets its whole 8-pixel-wide cell: font bits take the text colour
// and every other pixel takes colour 0, overwriting the colour 6 fill. Bit 7 of each glyph row is
// the leftmost pixel, so pixel x is tested with 0x80 >> x.
TEST_F(PrintingTest, GraphicsCellIsGlyphInForegroundOnAttributeZero) {
  for (const Screen screen : {Screen::kEga350, Screen::kVga480}) {
    session.Start("");
    SetScreenMode(screen);
    const int cell_height_px = GeometryOf(screen).cell_height_px;
    // Fills the top two text rows with 6 and then returns to the full-screen viewport, so the
    // printed cells have non-zero pixels to paint over.
    SetViewport(0, 0, 639, 2 * cell_height_px, 6);  // something to paint over
    ResetViewport();
    SetTextColour(14);
    SetTextCursor(2, 3);
    const std::string codes = "A\xdb\x08g";
    PrintText(codes);
    // Only these two cell heights occur in this loop: 14 picks the 14-row font for EGA 350, and 16
    // the 16-row font for VGA 480.
    const auto height = cell_height_px == 14 ? FontHeight::k14 : FontHeight::k16;
    for (int i = 0; i < static_cast<int>(codes.size()); ++i) {
      const auto glyph = GlyphRows(height, static_cast<std::uint8_t>(codes[i]));
      for (int y = 0; y < cell_height_px; ++y) {
        for (int x = 0; x < 8; ++x) {
          const bool set = (glyph[y] & (0x80 >> x)) != 0;
          // Code i sits in column 3 + i, whose left edge is x = (2 + i) * 8, and row 2 starts at y
          // = cell_height_px.
          ASSERT_EQ(Pixel((2 + i) * 8 + x, cell_height_px + y), set ? 14 : 0)
              << "code " << int(static_cast<std::uint8_t>(codes[i])) << " at " << x << "," << y;
        }
      }
    }
    // x = 15 is the last pixel of column 2, just left of the first printed cell.
    EXPECT_EQ(Pixel(2 * 8 - 1, cell_height_px), 6);  // the cell before is untouched
    int block_pixels = 0;  // the full block 219 covers its whole cell
    for (int y = 0; y < cell_height_px; ++y) {
      // Column 4 (x = 24..31) holds the code at index 1, which is 219.
      for (int x = 0; x < 8; ++x) block_pixels += Pixel(3 * 8 + x, cell_height_px + y) == 14;
    }
    EXPECT_EQ(block_pixels, 8 * cell_height_px);
    EXPECT_EQ(Pixel(2 * 8, cell_height_px), 0);  // the top left corner of "A" is background
  }
}

// On the starting text screen, the cases fit this derivation of the cell attribute. The
// background's low three bits go to bits 4..6, the foreground's low four bits go to bits 0..3, and
// a foreground above 15 adds 0x80. For example, 31 on 4 gives 0x80 | 0x40 | 0x0F = 0xCF, and 15 on
// 9 gives 0x1F.
TEST_F(PrintingTest, TextModeCellsTakeTheColours) {
  struct Case {
    int foreground, background;
    std::uint8_t attribute;
  };
  const Case cases[] = {
      {7, 0, 0x07}, {14, 1, 0x1E}, {15, 9, 0x1F}, {20, 0, 0x84}, {31, 4, 0xCF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute);
    ASSERT_EQ(SetTextColour(c.foreground, c.background), Outcome::kOk);
    SetTextCursor(3, 3);
    PrintText("Q");
    // cells is row-major with 80 per row, so 2 * 80 + 2 is row 3, column 3.
    EXPECT_EQ(TheDisplay().cells[2 * 80 + 2], (TextCell{'Q', c.attribute}));
  }
}

// Text printed at once paints its runs of glyphs a row's part at a time; character by character
// it gives the same screen: pixels or cells, printed text, cursor, pending wrap and the count of
// changes, with runs that cross the row's end and scroll, and control codes between them.
TEST(PrintingRuns, TextAtOnceShowsWhatItsCharactersOneByOneShow) {
  enum class Way { kAtOnce, kOneByOne };
  // Shown gathers all the state the two ways of printing could differ in, and the defaulted
  // operator== compares it field by field.
  struct Shown {
    std::vector<std::uint8_t> pixels;
    std::array<TextCell, kTextColumns * 25> cells;
    std::array<std::uint8_t, kTextColumns * kMaxTextRows> printed;
    int row, column;
    bool pending_wrap;
    std::uint64_t changes;
    bool operator==(const Shown&) const = default;
  };
  // The text starts at column 75, so "abcdefgh" crosses the row's end. Between the runs come a
  // cursor move (29) and a tab, and the 170 x's run past the bottom of the viewport and scroll.
  // After that, 30, 13 and 31 move the cursor among the printed runs.
  const std::string text = std::string("abcdefgh\x1dij\tk") + std::string(170, 'x') + "\x1e\rlm\x1fn";
  const auto show = [&](Screen screen, Way way) {
    // Each run builds its own Session, so both ways begin from the same starting state.
    Session session;
    SetScreenMode(screen);
    SetTextColour(13, 1);
    // Two rows above the last screen row: row 23 on the 25-row screens and row 28 on VGA 480.
    SetTextCursor(GeometryOf(screen).rows - 2, 75);
    // Only the difference from this value is compared, so changes made while setting up do not
    // count.
    const std::uint64_t before = TheDisplay().generation;
    if (way == Way::kAtOnce) {
      PrintCharacters(text);
    } else {
      for (const char c : text) PrintCharacter(static_cast<std::uint8_t>(c));
    }
    const Display& d = TheDisplay();
    const ServicesState& s = Services();
    return Shown{d.pixels, d.cells, d.printed, s.row, s.column, s.pending_wrap, d.generation - before};
  };
  for (const Screen screen : {Screen::kText, Screen::kEga350, Screen::kVga480}) {
    SCOPED_TRACE(static_cast<int>(screen));
    EXPECT_TRUE(show(screen, Way::kAtOnce) == show(screen, Way::kOneByOne));
  }
}

// Colour 7 on 1 gives attribute 0x17. After the line end at row 24 scrolls, "second" moves from
// row 2 to row 1, and the freed row 24 (cells from 23 * 80) is blanked with spaces in that
// attribute, background included.
TEST_F(PrintingTest, TextModeScrollBlanksWithTheBackground) {
  SetTextColour(7, 1);
  SetTextCursor(2, 1);
  PrintText("second");
  SetTextCursor(24, 1);
  PrintText("", LineEnd::kYes);
  EXPECT_EQ(TheDisplay().cells[0].character, 's');
  EXPECT_EQ(TheDisplay().cells[23 * 80], (TextCell{' ', 0x17}));
}

}  // namespace
}  // namespace qv::test
