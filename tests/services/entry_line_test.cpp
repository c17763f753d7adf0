/*
 * Tests ReadEntry, which reads one entry line from the typed keys on the EGA 350 screen and echoes
 * it at the text cursor. The cases cover which blanks and quotes are kept, what the editing keys
 * erase, and how Enter moves the cursor. A comma makes it print "Redo from start." and read again,
 * and past 255 characters each further key only rings the bell. Type queues the keys before
 * ReadEntry reads them.
 */
#include <gtest/gtest.h>

#include "machine/screen_geometry.h"
#include "services_fixture.h"

namespace qv::test {
namespace {

class EntryLineTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    SetScreenMode(Screen::kEga350);
  }
};

TEST_F(EntryLineTest, ItemRules) {
  struct Case {
    const char* typed;
    const char* entry;
  };
  // Leading blanks go and trailing ones stay; quotes are dropped, even an unclosed one; Escape
  // clears the line so far; extra backspaces on an empty line do nothing.
  const Case cases[] = {
      {"7\r", "7"},
      {"   7\r", "7"},
      {"7  \r", "7  "},
      {"\r", ""},
      {"\"a,b\"\r", "a,b"},
      {"  \"quoted\r", "quoted"},
      {"12\b3\r", "13"},
      {"\b\b5\r", "5"},
      {"abc\x1b" "9\r", "9"},
      {"4\x7f" "8\r", "8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case starts a fresh session, so keys and screen left by the previous case cannot leak
    // in.
    session.Start("");
    SetScreenMode(Screen::kEga350);
    Type(c.typed);
    EXPECT_EQ(ReadEntry(), c.entry);
  }
}

TEST_F(EntryLineTest, EchoesAtTheCursorAndEndsTheLine) {
  SetTextCursor(17, 67);
  Type("123\b\b4\r");
  EXPECT_EQ(ReadEntry(), "14");
  // The erased third character is blanked on screen, and Enter moves the cursor to column 1 of the
  // next row.
  EXPECT_EQ(PrintedAt(17, 67, 3), "14 ");
  EXPECT_EQ(GetTextCursor(), (TextPosition{18, 1}));
}

TEST_F(EntryLineTest, CursorAndFunctionKeysAreIgnored) {
  Type("4{Left}{F1}\r");
  EXPECT_EQ(ReadEntry(), "4");
}

TEST_F(EntryLineTest, CommaAsksToRedoFromStart) {
  SetTextCursor(17, 67);
  Type("1,2\r3\r");
  EXPECT_EQ(ReadEntry(), "3");
  EXPECT_EQ(PrintedAt(17, 67, 3), "1,2");
  EXPECT_EQ(PrintedAt(19, 1, 16), "Redo from start.");
  EXPECT_EQ(PrintedAt(20, 1, 2), "3.");
  EXPECT_EQ(GetTextCursor(), (TextPosition{21, 1}));
}

TEST_F(EntryLineTest, CommaAfterAQuotedItemAsksToRedo) {
  Type("\"a\",b\rc\r");
  EXPECT_EQ(ReadEntry(), "c");
}

TEST_F(EntryLineTest, BackspaceCrossesTheRowTheEchoWrappedFrom) {
  SetTextCursor(5, 79);
  Type("abc\b\b\r");
  EXPECT_EQ(ReadEntry(), "a");
  // The echo wrapped from column 80 of row 5 onto row 6, and the backspaces erase back across that
  // wrap.
  EXPECT_EQ(PrintedAt(5, 79, 2), "a ");
  EXPECT_EQ(PrintedAt(6, 1, 1), " ");
}

TEST_F(EntryLineTest, LongestEntryIsKept) {
  Type(std::string(300, '9') + "\r");
  EXPECT_EQ(ReadEntry(), std::string(255, '9'));
  // 300 typed, 255 kept: each of the 45 keys beyond the limit rings the bell once.
  EXPECT_EQ(backend().bell_count(), 45);
}

}  // namespace
}  // namespace qv::test
