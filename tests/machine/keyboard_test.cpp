// The PC keyboard's rules, the same for every front end: 15 keys in the buffer, a bell for a
// key that does not fit, every press counted, Break and Pause outside the buffer.
#include "machine/keyboard.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

std::string ReadAll(Keyboard& keyboard) {
  std::string read;
  while (keyboard.HasKey()) read += static_cast<char>(keyboard.ReadCharacter());
  return read;
}

TEST(Keyboard, HoldsFifteenKeysAndBeepsForTheSixteenth) {
  int bells = 0;
  Keyboard keyboard([&bells] { ++bells; });
  for (int i = 0; i < 14; ++i) keyboard.Press(KeyPress::Character(static_cast<std::uint8_t>('a' + i)));
  keyboard.Press(KeyPress::ScanCode(scan::kDown));  // a key without a character code counts once
  EXPECT_EQ(bells, 0);
  keyboard.Press(KeyPress::Character('z'));
  keyboard.Press(KeyPress::ScanCode(scan::kUp));
  EXPECT_EQ(bells, 2);
  EXPECT_EQ(keyboard.presses(), 17u);  // the lost keys were pressed all the same
  EXPECT_EQ(ReadAll(keyboard), std::string("abcdefghijklmn\0P", 16));
  keyboard.Press(KeyPress::Character('z'));  // room again
  EXPECT_EQ(ReadAll(keyboard), "z");
  EXPECT_EQ(bells, 2);
}

TEST(Keyboard, AKeyWithoutACharacterCodeIsReadInTwoHalvesOrTakenWhole) {
  Keyboard keyboard;
  keyboard.Press(KeyPress::ScanCode(scan::kDel));
  keyboard.Press(KeyPress::Character('x'));
  keyboard.Press(KeyPress::Character('\0'));  // a bare code 0 is one character
  keyboard.Press(KeyPress::Character('y'));
  EXPECT_EQ(keyboard.ReadCharacter(), 0);
  EXPECT_EQ(keyboard.buffered_keys(), 3u);  // the scan code waits outside the buffer
  EXPECT_EQ(keyboard.TakeKey(), "S");
  EXPECT_EQ(keyboard.TakeKey(), "x");
  EXPECT_EQ(keyboard.TakeKey(), std::string(1, '\0'));
  EXPECT_EQ(keyboard.TakeKey(), "y");
  EXPECT_EQ(keyboard.TakeKey(), "");
  keyboard.Press(KeyPress::ScanCode(scan::kF1));
  EXPECT_EQ(keyboard.TakeKey(), std::string("\0;", 2));
}

TEST(Keyboard, BreakAndPauseStayOutOfTheBuffer) {
  Keyboard keyboard;
  keyboard.Press(KeyPress::Character('k'));
  keyboard.Press(KeyPress::ScanCode(scan::kUp));
  keyboard.ReadCharacter();
  keyboard.ReadCharacter();  // the scan code of Up waits
  keyboard.Press(KeyPress::Break());
  keyboard.Press(KeyPress::Pause());
  EXPECT_EQ(keyboard.presses(), 2u);
  EXPECT_TRUE(keyboard.paused());
  EXPECT_TRUE(keyboard.break_pending());
  EXPECT_TRUE(keyboard.TakeBreak());  // acting on it empties the buffer, scan code and all
  EXPECT_FALSE(keyboard.HasKey());
  EXPECT_FALSE(keyboard.TakeBreak());
  keyboard.Press(KeyPress::Pause());
  EXPECT_FALSE(keyboard.paused());
}

TEST(KeyWait, EndsOnAKeyPressedAfterItBeganOnPauseOrClose) {
  Keyboard keyboard;
  keyboard.Press(KeyPress::Character('a'));
  const KeyWait wait(keyboard);
  EXPECT_FALSE(wait.Over(keyboard));  // the key typed before does not count
  keyboard.Press(KeyPress::Break());
  EXPECT_FALSE(wait.Over(keyboard));  // a break waits for the key that ends the wait
  keyboard.Press(KeyPress::ScanCode(scan::kF1));
  EXPECT_TRUE(wait.Over(keyboard));

  Keyboard full;
  for (std::size_t i = 0; i < Keyboard::kCapacity; ++i) full.Press(KeyPress::Character('x'));
  const KeyWait wait_full(full);
  full.Press(KeyPress::Character('y'));  // lost, but pressed
  EXPECT_TRUE(wait_full.Over(full));

  Keyboard paused;
  const KeyWait wait_paused(paused);
  paused.Press(KeyPress::Pause());
  EXPECT_TRUE(wait_paused.Over(paused));

  Keyboard closed;
  const KeyWait wait_closed(closed);
  closed.RequestClose();
  EXPECT_TRUE(wait_closed.Over(closed));
}

}  // namespace
}  // namespace qv
