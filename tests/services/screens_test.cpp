/*
 * Tests for switching screens. The program starts in text mode, and SetScreenMode to a graphics
 * screen sizes the pixel buffer, resets the palette, text viewport, cursor and graphics state, and
 * clears what the old screen showed; asking for the screen already shown changes nothing. The
 * tests also check which arguments SetPaletteEntry and SetTextColour accept on each screen.
 * Finally, constructing a new Session puts the display, keyboard, viewport and cursor back to how
 * the program starts.
 */
#include <gtest/gtest.h>

#include "machine/display.h"
#include "machine/keyboard.h"
#include "services/graphics_state.h"
#include "services/session.h"
#include "services_fixture.h"

namespace qv::test {
namespace {

using ScreensTest = ServicesTest;

// Text mode starts with attribute 0x07 (colour 7 on 0) and a text viewport ending at row 24, which
// leaves row 25 outside it.
TEST_F(ScreensTest, ProgramStartsInTextModeSevenOnZero) {
  EXPECT_EQ(TheDisplay().screen, Screen::kText);
  PrintText("a");
  EXPECT_EQ(TheDisplay().cells[0], (TextCell{'a', 0x07}));
  EXPECT_EQ(GetTextViewport().last_row, 24);
}

TEST_F(ScreensTest, SwitchSetsTheScreenUp) {
  struct Case {
    Screen screen;
    int width_px, height_px, last_row;
  };
  // 350 pixel rows in 14-pixel cells give 25 text rows, and 480 rows in 16-pixel cells give 30;
  // the viewport ends one row above the last, at 24 and 29.
  const Case cases[] = {{Screen::kEga350, 640, 350, 24}, {Screen::kVga480, 640, 480, 29}};
  for (const Case& c : cases) {
    session.Start("");
    ASSERT_EQ(SetScreenMode(c.screen), Outcome::kOk);
    const Display& display = TheDisplay();
    EXPECT_EQ(display.screen, c.screen);
    EXPECT_EQ(display.pixels.size(), static_cast<std::size_t>(c.width_px * c.height_px));
    EXPECT_EQ(display.ega_palette, kDefaultEgaPalette);
    EXPECT_EQ(GetTextViewport().first_row, 1);
    EXPECT_EQ(GetTextViewport().last_row, c.last_row);
    EXPECT_EQ(GetTextCursor(), (TextPosition{1, 1}));
    const GraphicsState& graphics = Graphics();
    // right and bottom are inclusive, hence width and height minus 1.
    EXPECT_EQ(graphics.right, c.width_px - 1);
    EXPECT_EQ(graphics.bottom, c.height_px - 1);
    EXPECT_EQ(graphics.default_foreground, 15);
    PrintText("a");
    // printed records text on the graphics screens too, which is what PrintedAt reads there.
    EXPECT_EQ(display.printed[0], 'a');
  }
}

// After the switch, the pixel at (50, 50), inside the old filled viewport, is 0. The viewport,
// current colour and cursor are back to their starting values, and text mode keeps no pixel buffer
// at all.
TEST_F(ScreensTest, SwitchClearsWhatTheOldScreenShowed) {
  SetScreenMode(Screen::kVga480);
  SetViewport(10, 10, 100, 100, 5);
  SetTextCursor(5, 5);
  SetTextColour(3);
  SetScreenMode(Screen::kEga350);
  EXPECT_EQ(TheDisplay().Pixel(50, 50), 0);
  EXPECT_EQ(Graphics().left, 0);
  EXPECT_EQ(Graphics().current_colour, 15);
  EXPECT_EQ(GetTextCursor(), (TextPosition{1, 1}));
  SetScreenMode(Screen::kText);
  EXPECT_TRUE(TheDisplay().pixels.empty());
}

// Selecting the same screen again keeps the pixels, the changed palette entry, the viewport, the
// colour and the cursor. generation does not move either.
TEST_F(ScreensTest, AskingForTheShownScreenKeepsEverything) {
  SetScreenMode(Screen::kEga350);
  SetPaletteEntry(0, 9);
  SetViewport(0, 40, 639, 306, 3);
  SetTextCursor(12, 30);
  SetTextColour(14);
  // Copies are taken before the call, because the later reads see the state as it is after the
  // call.
  const Display before = TheDisplay();
  const GraphicsState graphics_before = Graphics();
  EXPECT_EQ(SetScreenMode(Screen::kEga350), Outcome::kOk);
  EXPECT_EQ(TheDisplay().pixels, before.pixels);
  EXPECT_EQ(TheDisplay().ega_palette[0], 9);
  EXPECT_EQ(TheDisplay().generation, before.generation);
  EXPECT_EQ(Graphics().top, 40);
  EXPECT_EQ(Graphics().current_colour, graphics_before.current_colour);
  EXPECT_EQ(GetTextCursor(), (TextPosition{12, 30}));
}

// The cases accept attribute 0..15 and colour 0..63, on EGA 350 only. A rejected call leaves the
// whole palette at kDefaultEgaPalette.
TEST_F(ScreensTest, PaletteEntryOnlyOnTheReadingScreen) {
  struct Case {
    Screen screen;
    int attribute, colour;
    Outcome outcome;
  };
  const Case cases[] = {
      {Screen::kEga350, 0, 9, Outcome::kOk},
      {Screen::kEga350, 15, 63, Outcome::kOk},
      {Screen::kEga350, 16, 9, Outcome::kInvalidArgument},
      {Screen::kEga350, -1, 9, Outcome::kInvalidArgument},
      {Screen::kEga350, 0, 64, Outcome::kInvalidArgument},
      {Screen::kVga480, 0, 9, Outcome::kInvalidArgument},
      {Screen::kText, 0, 9, Outcome::kInvalidArgument},
  };
  for (const Case& c : cases) {
    session.Start("");
    SetScreenMode(c.screen);
    EXPECT_EQ(SetPaletteEntry(c.attribute, c.colour), c.outcome);
    if (c.outcome == Outcome::kOk) {
      EXPECT_EQ(TheDisplay().ega_palette[c.attribute], c.colour);
    } else {
      EXPECT_EQ(TheDisplay().ega_palette, kDefaultEgaPalette);
    }
  }
}

// EGA 350 takes a foreground up to 15 and no background. Text mode takes a foreground up to 31 and
// a background up to 15.
TEST_F(ScreensTest, TextColourRules) {
  struct Case {
    Screen screen;
    int foreground;
    std::optional<int> background;
    Outcome outcome;
  };
  const Case cases[] = {
      {Screen::kEga350, 12, std::nullopt, Outcome::kOk},
      {Screen::kEga350, 12, 1, Outcome::kInvalidArgument},  // no text background here
      {Screen::kEga350, 16, std::nullopt, Outcome::kInvalidArgument},
      {Screen::kText, 31, 15, Outcome::kOk},
      {Screen::kText, 32, std::nullopt, Outcome::kInvalidArgument},
      {Screen::kText, 7, 16, Outcome::kInvalidArgument},
  };
  for (const Case& c : cases) {
    session.Start("");
    SetScreenMode(c.screen);
    EXPECT_EQ(SetTextColour(c.foreground, c.background), c.outcome);
  }
  // On a graphics screen SetTextColour also sets default_foreground, which is 15 right after a
  // switch.
  SetScreenMode(Screen::kEga350);
  SetTextColour(12);
  EXPECT_EQ(Graphics().default_foreground, 12);
}

// Constructing a qv::Session on another backend resets the state the fixture's session works on.
// The screen, palette, keyboard queue, viewport and cursor are all back to how the program starts.
TEST_F(ScreensTest, ANewSessionStartsAtProgramStart) {
  SetScreenMode(Screen::kEga350);
  SetViewport(5, 5, 50, 50);
  TheKeyboard().Press(KeyPress::Character('k'));
  HeadlessBackend other;
  const qv::Session fresh(other);
  EXPECT_EQ(TheDisplay().screen, Screen::kText);
  EXPECT_EQ(TheDisplay().ega_palette, kDefaultEgaPalette);
  EXPECT_FALSE(TheKeyboard().HasKey());
  EXPECT_EQ(Graphics().left, 0);
  EXPECT_EQ(GetTextCursor(), (TextPosition{1, 1}));
}

}  // namespace
}  // namespace qv::test
