/*
 * Tests drive a HeadlessBackend, built from a key script, against the fixture's Display and
 * Keyboard. They check that WaitForKey presses one scripted key per call even when keys are
 * already buffered. Poll presses only into an empty buffer, and Break and Pause act on the
 * keyboard's flags. Once the script runs out, the next wait throws a ReaderStop of kind
 * kScriptUsedUp. Buffer drains the keyboard so each check sees only the keys added since the last
 * drain, and StopKind turns a thrown ReaderStop into its kind.
 */
#include "frontends/headless/headless_backend.h"
#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

using Kind = ReaderStop::Kind;

class HeadlessBackendTest : public testing::Test {
 protected:
  // Each TEST_F gets a fresh display and keyboard, shared by every backend call in that test.
  Display display;
  Keyboard keyboard;

  // Reads the whole buffer.
  std::string Buffer() {
    std::string read;
    while (keyboard.HasKey()) read += static_cast<char>(keyboard.ReadCharacter());
    return read;
  }
  // Runs the action and returns the kind of the ReaderStop it throws; if nothing is thrown the
  // test fails, and kExited is returned only so there is a value.
  Kind StopKind(const std::function<void()>& action) {
    try {
      action();
    } catch (const ReaderStop& stop) {
      return stop.kind;
    }
    ADD_FAILURE() << "no ReaderStop";
    return Kind::kExited;
  }
};

TEST_F(HeadlessBackendTest, EachWaitPressesOneKeyThenTheScriptIsUsedUp) {
  HeadlessBackend backend("+{Down}");
  backend.WaitForKey(display, keyboard);
  EXPECT_EQ(Buffer(), "+");
  backend.WaitForKey(display, keyboard);
  EXPECT_EQ(Buffer(), std::string("\0P", 2));  // both halves of a key without a character
  // Two waits have used up both keys of "+{Down}", so a third wait has nothing to press.
  EXPECT_EQ(StopKind([&] { backend.WaitForKey(display, keyboard); }), Kind::kScriptUsedUp);
}

TEST_F(HeadlessBackendTest, WaitForAKeyPressTakesANewKeyEvenWithKeysBuffered) {
  HeadlessBackend backend("ab");
  // The buffered 'x' does not end the wait: the backend still presses 'a', so the buffer reads
  // "xa" and only 'b' is left.
  keyboard.Press(KeyPress::Character('x'));
  backend.WaitForKey(display, keyboard);
  EXPECT_EQ(Buffer(), "xa");
  EXPECT_EQ(backend.keys_left(), 1u);
}

TEST_F(HeadlessBackendTest, PollPressesOnlyWhenTheBufferIsEmpty) {
  HeadlessBackend backend("ab");
  keyboard.Press(KeyPress::Character('x'));
  // The buffer still holds 'x', so this poll presses nothing; once drained, the next poll presses
  // 'a'.
  backend.Poll(display, keyboard);
  EXPECT_EQ(Buffer(), "x");
  backend.Poll(display, keyboard);
  EXPECT_EQ(Buffer(), "a");
  backend.Poll(display, keyboard);
  // Drains the 'b' pressed by the third poll.
  Buffer();
  backend.Poll(display, keyboard);  // none left: nothing was typed meanwhile
  EXPECT_FALSE(keyboard.HasKey());
  EXPECT_EQ(StopKind([&] { backend.WaitForKey(display, keyboard); }), Kind::kScriptUsedUp);
}

TEST_F(HeadlessBackendTest, ABreakDuringAWaitIsFlaggedAndTheWaitGoesOnUntilAKey) {
  // The Break is flagged on the keyboard instead of ending the wait, which then goes on and
  // presses 'x' too.
  HeadlessBackend backend("{Break}x");
  backend.WaitForKey(display, keyboard);
  EXPECT_TRUE(keyboard.break_pending());
  EXPECT_EQ(Buffer(), "x");
  EXPECT_EQ(backend.keys_left(), 0u);
}

TEST_F(HeadlessBackendTest, PauseHoldsUntilPressedAgainAndKeysMeanwhileAreBuffered) {
  HeadlessBackend backend("{Pause}a{Pause}b");
  // The poll presses {Pause}; WaitWhilePaused presses 'a' into the buffer and then the second
  // {Pause}, leaving only 'b'.
  backend.Poll(display, keyboard);
  EXPECT_TRUE(keyboard.paused());
  backend.WaitWhilePaused(display, keyboard);
  EXPECT_FALSE(keyboard.paused());
  EXPECT_EQ(Buffer(), "a");
  EXPECT_EQ(backend.keys_left(), 1u);
  // Paused with nothing left to press: the run can go no further.
  HeadlessBackend stuck("{Pause}");
  // Starts the second backend from an empty, unpaused keyboard.
  keyboard = Keyboard{};
  stuck.Poll(display, keyboard);
  EXPECT_EQ(StopKind([&] { stuck.WaitWhilePaused(display, keyboard); }), Kind::kScriptUsedUp);
}

TEST_F(HeadlessBackendTest, PacingStepsBellAndClock) {
  HeadlessBackend backend("a");
  // Step and PaceDrawing press no scripted key: the buffer stays empty and 'a' is still left.
  backend.Step(display, keyboard);
  backend.PaceDrawing(display, keyboard, 500);
  EXPECT_FALSE(keyboard.HasKey());
  EXPECT_EQ(backend.keys_left(), 1u);
  backend.Bell();
  backend.Bell();
  EXPECT_EQ(backend.bell_count(), 2);
  // 3723.5 seconds is 1:02:03.5, returned as it was set.
  backend.set_seconds_since_midnight(3723.5);
  EXPECT_EQ(backend.SecondsSinceMidnight(), 3723.5);
}

TEST(HeadlessBackend, ABadScriptIsRefusedAtConstruction) {
  // The script is parsed in the constructor, so the unknown {Nope} throws before any run.
  EXPECT_THROW(HeadlessBackend("{Nope}"), std::invalid_argument);
}

}  // namespace
}  // namespace qv
