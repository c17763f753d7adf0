#include "platform/terminal_text.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace qv
