// The keyboard of a front end with real keys (the window, the browser): takes their key events
// in the order they arrived, translates them (key_translation.h) and types them into the
// Keyboard, and repeats a held key as a PC does. A key repeats only while it is held: its
// release stops the repeat even when it came in one batch with the press.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "frontends/key_translation.h"
#include "frontends/typematic.h"
#include "machine/keyboard.h"

namespace qv {

class KeyFeed {
 public:
  // One event each, in the order they arrived, at `now_ms` on a clock that only goes forward.
  void KeyDown(const qv::KeyDown& key, Keyboard& keyboard, std::uint64_t now_ms);
  void Text(std::string_view utf8, Keyboard& keyboard, std::uint64_t now_ms);
  void KeyUp(PhysicalKey key, Keyboard& keyboard, std::uint64_t now_ms);
  // No further event is waiting: a Ctrl or Alt combination still open is complete, and a
  // repeat that has fallen due is typed; with kHold it waits for a later call, because a release
  // may not have been reported (the browser reports nothing while the reader draws).
  enum class DueRepeat { kType, kHold };
  void EndOfEvents(Keyboard& keyboard, std::uint64_t now_ms, DueRepeat due = DueRepeat::kType);
  // Focus lost, or the program has ended: no key is held or repeats any more.
  void ReleaseAll();

  // When the held key repeats next; nullopt when none does, so a wait may sleep until an event.
  std::optional<std::uint64_t> NextRepeat_ms() const { return typematic_.NextDue_ms(); }
  // The window's own keys (full screen, screenshot, copy text) pressed since the last call, in
  // the order they were pressed.
  std::vector<KeyInput::Kind> TakeWindowKeys();

 private:
  void Deliver(Keyboard& keyboard, std::uint64_t now_ms);

  KeyTranslator translator_;
  Typematic typematic_;
  std::vector<KeyInput> inputs_;
  std::set<PhysicalKey> held_;
  std::vector<KeyInput::Kind> window_keys_;
};

}  // namespace qv
