/*
 * Tests the key services on the shared services fixture. ReadKey splits a key without a character
 * code into a zero and its scan code, while PollKey returns both bytes at once or an empty string.
 * WaitKeyPress ends only on a key pressed after it starts and leaves that key in the buffer.
 * backend().waits() counts the script keys the backend had to wait for.
 */
#include <gtest/gtest.h>

#include "machine/backend.h"
#include "machine/keyboard.h"
#include "services_fixture.h"

namespace qv::test {
namespace {

using KeysTest = ServicesTest;

const std::string kDelete("\0S", 2);  // {Del}
const std::string kDown("\0P", 2);    // {Down}

TEST_F(KeysTest, ReadKeySplitsAKeyWithoutCharacterCode) {
  Type("{Del}x");
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 'S');
  EXPECT_EQ(ReadKey(), 'x');
  // Three reads but two waits: the 'S' after the zero was already buffered and needed none.
  EXPECT_EQ(backend().waits(), 2);  // the scan code was already waiting
}

TEST_F(KeysTest, PollKeyTakesBothCharactersOrNothing) {
  EXPECT_EQ(PollKey(), "");
  Type("{Down}a");
  EXPECT_EQ(PollKey(), kDown);
  EXPECT_EQ(PollKey(), "a");
  EXPECT_EQ(PollKey(), "");
}

TEST_F(KeysTest, PollKeyAfterReadKeyTookTheZeroGetsTheScanCode) {
  Type("{Del}");
  EXPECT_EQ(ReadKey(), 0);
  // Once ReadKey has taken the zero, PollKey returns only the scan code left behind.
  EXPECT_EQ(PollKey(), "S");
}

TEST_F(KeysTest, WaitKeyPressLeavesTheKeyToBeRead) {
  Type("q");
  WaitKeyPress();
  ASSERT_EQ(backend().waits(), 1);
  EXPECT_EQ(ReadKey(), 'q');
}

TEST_F(KeysTest, KeysTypedBeforeWaitKeyPressDoNotEndIt) {
  TheKeyboard().Press(KeyPress::Character('a'));
  Type("b");
  WaitKeyPress();
  EXPECT_EQ(backend().waits(), 1);
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_EQ(ReadKey(), 'b');
}

TEST_F(KeysTest, WaitKeyPressEndsOnAKeyThatNoLongerFitsTheBuffer) {
  for (std::size_t i = 0; i < Keyboard::kCapacity; ++i) TheKeyboard().Press(KeyPress::Character('a'));
  Type("b");
  // The buffer holds kCapacity keys, so "b" overflows: one bell, the buffer stays full, yet the
  // press still ends the wait.
  WaitKeyPress();  // "b" is lost with a bell, yet it was pressed
  EXPECT_EQ(backend().waits(), 1);
  EXPECT_EQ(backend().bell_count(), 1);
  EXPECT_EQ(TheKeyboard().buffered_keys(), Keyboard::kCapacity);
}

TEST_F(KeysTest, ToUpperKeyOnlyChangesAToZ) {
  // Only ASCII a to z change; neighbours such as '{', '`' and '@' stay, and so does the byte 0x84.
  EXPECT_EQ(ToUpperKey(std::string_view("az{`@Z1\x84 ")), "AZ{`@Z1\x84 ");
  EXPECT_EQ(ToUpperKey(Key{'q'}), 'Q');
  EXPECT_EQ(ToUpperKey(Key{0}), 0);
}

TEST_F(KeysTest, ScriptUsedUpStopsAWait) {
  try {
    ReadKey();
    FAIL() << "ReadKey returned without a key";
  } catch (const ReaderStop& stop) {
    EXPECT_EQ(stop.kind, ReaderStop::Kind::kScriptUsedUp);
  }
}

}  // namespace
}  // namespace qv::test
