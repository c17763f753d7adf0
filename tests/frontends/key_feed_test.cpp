// Key events into the keyboard in the order they arrived, and the PC's key repeat on top:
// a held key repeats after half a second, about eleven times a second, until it is let go,
// whether its press and release came apart or in one batch.
#include "frontends/key_feed.h"
#include "machine/keyboard.h"

#include <gtest/gtest.h>

#include <ostream>

namespace qv {
namespace {

constexpr PhysicalKey kPlusKey = 87;
constexpr PhysicalKey kMinusKey = 86;
constexpr PhysicalKey kAKey = 4;

// One event of a front end at a time in milliseconds; kEnd is "no further event waiting".
struct Event {
  enum class Kind { kDown, kText, kUp, kEnd, kFocusLost };
  Kind kind;
  std::uint64_t at_ms;
  PhysicalKey key = 0;
  const char* text = "";
  std::uint8_t modifiers = kNoModifier;
  char letter = 0;
};
Event Down(std::uint64_t at, PhysicalKey key, std::uint8_t modifiers = kNoModifier, char letter = 0) {
  return {Event::Kind::kDown, at, key, "", modifiers, letter};
}
Event Text(std::uint64_t at, const char* text) { return {Event::Kind::kText, at, 0, text}; }
Event Up(std::uint64_t at, PhysicalKey key) { return {Event::Kind::kUp, at, key}; }
Event End(std::uint64_t at) { return {Event::Kind::kEnd, at}; }
Event FocusLost(std::uint64_t at) { return {Event::Kind::kFocusLost, at}; }

struct FeedCase {
  const char* what;
  std::vector<Event> events;
  std::string typed;
  bool repeats_at_end;
};

void PrintTo(const FeedCase& c, std::ostream* out) { *out << c.what; }


class KeyFeedTyping : public testing::TestWithParam<FeedCase> {};

TEST_P(KeyFeedTyping, TypesEachKeyAndRepeatsOnlyWhileHeld) {
  Keyboard keyboard;
  KeyFeed feed;
  for (const Event& event : GetParam().events) {
    switch (event.kind) {
      case Event::Kind::kDown:
        feed.KeyDown({.letter = event.letter, .key = event.key, .modifiers = event.modifiers}, keyboard, event.at_ms);
        break;
      case Event::Kind::kText: feed.Text(event.text, keyboard, event.at_ms); break;
      case Event::Kind::kUp: feed.KeyUp(event.key, keyboard, event.at_ms); break;
      case Event::Kind::kEnd: feed.EndOfEvents(keyboard, event.at_ms); break;
      case Event::Kind::kFocusLost: feed.ReleaseAll(); break;
    }
  }
  std::string typed;
  while (keyboard.HasKey()) typed += static_cast<char>(keyboard.ReadCharacter());
  EXPECT_EQ(typed, GetParam().typed) << GetParam().what;
  EXPECT_EQ(feed.NextRepeat_ms().has_value(), GetParam().repeats_at_end) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Events, KeyFeedTyping,
    testing::Values(
        // A tap whose press and release arrive in one batch: typed once, never repeated.
        FeedCase{"batched tap", {Down(0, kPlusKey), Text(0, "+"), Up(0, kPlusKey), End(0), End(600), End(5000)}, "+", false},
        // The same tap with every event taken on its own.
        FeedCase{"interleaved tap", {Down(0, kPlusKey), End(0), Text(1, "+"), End(1), Up(40, kPlusKey), End(40), End(5000)},
                 "+", false},
        // Held: the first repeat after 500 ms, then every 92 ms, until it is let go.
        FeedCase{"held for 700 ms", {Down(0, kPlusKey), Text(0, "+"), End(0), End(499), End(500), End(592), End(684),
                                     Up(700, kPlusKey), End(700), End(5000)},
                 "++++", false},
        FeedCase{"still held", {Down(0, kPlusKey), Text(0, "+"), End(0), End(500)}, "++", true},
        // A late wake gives one repeat, not a burst.
        FeedCase{"late wake", {Down(0, kPlusKey), Text(0, "+"), End(0), End(3000), Up(3001, kPlusKey), End(3001)}, "++", false},
        // Text that comes after its key was let go (an input method's) is typed, not repeated.
        FeedCase{"text after release", {Down(0, kPlusKey), Up(0, kPlusKey), Text(0, "+"), End(0), End(5000)}, "+", false},
        // The key pressed last repeats; letting go of the other one does not stop it.
        FeedCase{"rollover", {Down(0, kPlusKey), Text(0, "+"), Down(50, kMinusKey), Text(50, "-"), Up(60, kPlusKey),
                              End(60), End(550)},
                 "+--", true},
        FeedCase{"focus lost", {Down(0, kPlusKey), Text(0, "+"), End(0), FocusLost(100), End(5000)}, "+", false},
        // A Ctrl combination waits for its text; its release in the same batch still ends it.
        FeedCase{"batched Ctrl+A", {Down(0, kAKey, kCtrl, 'a'), Up(0, kAKey), End(0), End(5000)}, "\x01", false},
        FeedCase{"held Ctrl+A", {Down(0, kAKey, kCtrl, 'a'), End(0), End(500)}, "\x01\x01", true}));

TEST(KeyFeed, ARepeatDueWhileNoReleaseCouldBeSeenWaitsForTheNextTurn) {
  Keyboard keyboard;
  KeyFeed feed;
  feed.KeyDown({.symbol = U'+', .key = kPlusKey}, keyboard, 0);
  feed.Text("+", keyboard, 0);
  feed.EndOfEvents(keyboard, 800, KeyFeed::DueRepeat::kHold);  // the reader drew for 0.8 s
  EXPECT_EQ(keyboard.presses(), 1u);
  feed.KeyUp(kPlusKey, keyboard, 810);  // the release, reported once the browser had its turn
  feed.EndOfEvents(keyboard, 810);
  EXPECT_EQ(keyboard.presses(), 1u);
  EXPECT_EQ(feed.NextRepeat_ms(), std::nullopt);
}

TEST(KeyFeed, FullScreenScreenshotAndCopyKeysAreTheWindowsOwnInTheirOrder) {
  Keyboard keyboard;
  KeyFeed feed;
  feed.KeyDown({.name = KeyName::kF11, .key = 68}, keyboard, 0);
  feed.KeyUp(68, keyboard, 0);
  feed.KeyDown({.name = KeyName::kCharacter, .letter = 'c', .key = 6, .modifiers = kCtrl | kShift}, keyboard, 0);
  feed.KeyUp(6, keyboard, 0);
  feed.KeyDown({.name = KeyName::kF12, .key = 69}, keyboard, 0);  // held: no repeat, no key
  feed.EndOfEvents(keyboard, 5000);
  EXPECT_FALSE(keyboard.HasKey());
  using Kind = KeyInput::Kind;
  EXPECT_EQ(feed.TakeWindowKeys(), (std::vector<Kind>{Kind::kToggleFullscreen, Kind::kCopyText, Kind::kScreenshot}));
  EXPECT_TRUE(feed.TakeWindowKeys().empty());
}

TEST(Typematic, RepeatsTheLastKeyWhileHeld) {
  Typematic typematic;
  const KeyInput plus{KeyInput::Kind::kPress, KeyPress::Character('+'), kPlusKey};
  typematic.Pressed(plus, 1000);
  EXPECT_EQ(typematic.NextDue_ms(), 1500u);
  EXPECT_EQ(typematic.TakeDue(1499), std::nullopt);
  EXPECT_EQ(typematic.TakeDue(1500), plus);
  EXPECT_EQ(typematic.NextDue_ms(), 1500u + Typematic::kInterval_ms);
  typematic.Released(kAKey);  // another key: still repeating
  EXPECT_TRUE(typematic.NextDue_ms().has_value());
  typematic.Released(kPlusKey);
  EXPECT_EQ(typematic.NextDue_ms(), std::nullopt);
  typematic.Pressed({KeyInput::Kind::kPress, KeyPress::Character('x'), 0}, 0);  // no key to hold
  EXPECT_EQ(typematic.NextDue_ms(), std::nullopt);
  typematic.Pressed({KeyInput::Kind::kPress, KeyPress::Pause(), kAKey}, 0);  // not a key of the buffer
  EXPECT_EQ(typematic.NextDue_ms(), std::nullopt);
}

}  // namespace
}  // namespace qv
