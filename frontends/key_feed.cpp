#include "frontends/key_feed.h"

#include "machine/keyboard.h"

#include <utility>

namespace qv {

void KeyFeed::KeyDown(const qv::KeyDown& key, Keyboard& keyboard, std::uint64_t now_ms) {
  if (key.key != 0) held_.insert(key.key);
  translator_.OnKeyDown(key, inputs_);
  Deliver(keyboard, now_ms);
}

void KeyFeed::Text(std::string_view utf8, Keyboard& keyboard, std::uint64_t now_ms) {
  translator_.OnTextInput(utf8, inputs_);
  Deliver(keyboard, now_ms);
}

void KeyFeed::KeyUp(PhysicalKey key, Keyboard& keyboard, std::uint64_t now_ms) {
  // Whatever the key was to type has been typed by now: a combination waits no longer.
  translator_.EndOfEvents(inputs_);
  Deliver(keyboard, now_ms);
  held_.erase(key);
  typematic_.Released(key);
}

void KeyFeed::EndOfEvents(Keyboard& keyboard, std::uint64_t now_ms, DueRepeat due) {
  translator_.EndOfEvents(inputs_);
  Deliver(keyboard, now_ms);
  if (due == DueRepeat::kHold) return;
  if (const auto repeat = typematic_.TakeDue(now_ms)) keyboard.Press(repeat->press);
}

void KeyFeed::ReleaseAll() {
  typematic_.ReleaseAll();
  held_.clear();
  translator_.Reset();
}

std::vector<KeyInput::Kind> KeyFeed::TakeWindowKeys() { return std::exchange(window_keys_, {}); }

void KeyFeed::Deliver(Keyboard& keyboard, std::uint64_t now_ms) {
  for (const KeyInput& input : inputs_) {
    if (input.kind != KeyInput::Kind::kPress) {
      window_keys_.push_back(input.kind);
      continue;
    }
    keyboard.Press(input.press);
    // Text that arrives after its key was let go (an input method's) is typed, not repeated.
    if (held_.count(input.key) != 0) typematic_.Pressed(input, now_ms);
  }
  inputs_.clear();
}

}  // namespace qv
