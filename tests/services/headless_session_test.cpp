// The services driven by the headless backend's key scripts, as the snapshot tool drives them.
#include <gtest/gtest.h>

#include "frontends/headless/headless_backend.h"
#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "tests/support/session.h"

namespace qv {
namespace {

// {Del} has no character code, so ReadKey gives 0 then its scan code 'S'. PollKey returns {F5}'s
// two bytes together, and a read after the script is used up throws ReaderStop.
TEST(HeadlessSession, ScriptedKeysArriveAsTheReaderReadsThem) {
  test::Session session("{Del}a{F5}");
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 'S');
  // WaitKeyPress takes the script's next key into the buffer without consuming it, so PollKey
  // still returns it.
  WaitKeyPress();  // presses "a" and leaves it
  EXPECT_EQ(PollKey(), "a");
  EXPECT_EQ(PollKey(), std::string("\0?", 2));
  EXPECT_THROW(ReadKey(), ReaderStop);
}

// 'w' was buffered before the wait, so only the script's 'x' ends it, and all three keys then read
// back in order.
TEST(HeadlessSession, WaitKeyPressNeedsANewKey) {
  test::Session session("xy");
  TheKeyboard().Press(KeyPress::Character('w'));
  WaitKeyPress();
  EXPECT_EQ(ReadKey(), 'w');
  EXPECT_EQ(ReadKey(), 'x');
  EXPECT_EQ(ReadKey(), 'y');
}

TEST(HeadlessSession, EntryWithRedoFromStart) {
  test::Session session("1,2{Enter}3{Enter}");
  SetScreenMode(Screen::kEga350);
  SetTextCursor(17, 67);
  EXPECT_EQ(ReadEntry(), "3");
  EXPECT_EQ(GetTextCursor(), (TextPosition{21, 1}));
}

TEST(HeadlessSession, UserBreakEndsWithBreakMessage) {
  test::Session session("ab{Break}c");
  SetScreenMode(Screen::kEga350);
  int exit_code = -1;
  try {
    // Echoes each key until {Break} throws ReaderStop; 'c' is never read, and the keyboard is left
    // empty afterwards.
    for (;;) PrintText(std::string(1, static_cast<char>(ReadKey())));
  } catch (const ReaderStop& stop) {
    EXPECT_EQ(stop.kind, ReaderStop::Kind::kExited);
    exit_code = stop.exit_code;
  }
  EXPECT_EQ(exit_code, kBreakExitCode);
  const auto& printed = TheDisplay().printed;
  EXPECT_EQ(std::string(printed.begin(), printed.begin() + 9), "ab*Break*");
  EXPECT_FALSE(TheKeyboard().HasKey());
}

}  // namespace
}  // namespace qv
