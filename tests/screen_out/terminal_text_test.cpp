#include "machine/display.h"
#include "screen_out/terminal_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace qv {
namespace {

TEST(TerminalText, ColoursCharactersAndTrimming) {
  Display display;
  for (auto& cell : display.cells) cell = {' ', 0x07};
  display.cells[0] = {'A', 0x1E};            // yellow on blue
  display.cells[1] = {201, 0x1E};            // same colours: no new code
  display.cells[2] = {'b', 0x84};            // blinking red on black
  display.cells[80 + 3] = {' ', 0x20};       // a green background cell shows, though blank
  const std::string ansi = TextScreenToAnsi(display);
  EXPECT_EQ(ansi,
            "\x1B[0;93;44mA\xE2\x95\x94\x1B[0;31;40;5mb\x1B[0m\n"
            "\x1B[0;37;40m   \x1B[0;30;42m \x1B[0m\n");
}

TEST(TerminalText, EmptyScreenWritesNothing) {
  Display display;
  EXPECT_EQ(TextScreenToAnsi(display), "");
}

// A closing screen in small: shading across the screen, a word in the middle.
Display ShadedScreenWithWord(std::string_view word, int column) {
  Display display;
  for (int row = 0; row < 3; ++row) {
    for (int c = 0; c < kTextColumns; ++c) display.cells[row * kTextColumns + c] = {178, 0x42};
  }
  for (std::size_t i = 0; i < word.size(); ++i) display.cells[kTextColumns + column + i] = {static_cast<std::uint8_t>(word[i]), 0x1F};
  return display;
}

TEST(TerminalText, WithoutColourOnlyTheCharactersAreWritten) {
  Display display;
  display.cells[0] = {'A', 0x1E};
  display.cells[80 + 3] = {' ', 0x20};  // a background alone shows nothing without colour
  EXPECT_EQ(TextScreenToAnsi(display, {TerminalColour::kNone, 80}), "A\n");
}

TEST(TerminalText, ANarrowTerminalGetsTheColumnsAroundTheWordsAndNoRowWraps) {
  const Display display = ShadedScreenWithWord("Hello", 40);  // columns 41..45
  const std::string text = TextScreenToAnsi(display, {TerminalColour::kNone, 20});
  std::istringstream rows(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(rows, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u);
  // 20 columns each (the shade is three bytes in UTF-8), the word in the middle.
  EXPECT_EQ(lines[0], [] { std::string s; for (int i = 0; i < 20; ++i) s += "\u2593"; return s; }());
  EXPECT_EQ(lines[1].find("Hello"), 8u * 3);
  // Words wider than the terminal: from their start.
  const std::string wide = TextScreenToAnsi(ShadedScreenWithWord(std::string(30, 'w'), 10), {TerminalColour::kNone, 20});
  EXPECT_EQ(wide.substr(wide.find('\n') + 1, 21), std::string(20, 'w') + "\n");
}

TEST(TerminalText, ShapeComesFromNoColorAndTheTerminalsWidth) {
  const int not_a_terminal = STDIN_FILENO;
  if (isatty(not_a_terminal)) GTEST_SKIP() << "standard input is a terminal here";
  setenv("NO_COLOR", "1", 1);
  setenv("COLUMNS", "64", 1);
  TerminalShape shape = TerminalShapeOf(not_a_terminal);
  EXPECT_EQ(shape.colour, TerminalColour::kNone);
  EXPECT_EQ(shape.columns, 64);
  setenv("NO_COLOR", "", 1);  // set but empty: colours stay
  setenv("COLUMNS", "wide", 1);
  shape = TerminalShapeOf(not_a_terminal);
  EXPECT_EQ(shape.colour, TerminalColour::kAnsi);
  EXPECT_EQ(shape.columns, 80);
  unsetenv("NO_COLOR");
  unsetenv("COLUMNS");
}

}  // namespace
}  // namespace qv
