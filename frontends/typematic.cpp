/*
 * Holds at most one repeating key: Pressed arms it with its first deadline, TakeDue hands it out
 * and moves the deadline on, Released or ReleaseAll drop it, and NextDue_ms tells a waiting loop
 * when to wake.
 */
#include "frontends/typematic.h"

#include "machine/keyboard.h"

#include <algorithm>

namespace qv {

void Typematic::Pressed(const KeyInput& input, std::uint64_t now_ms) {
  const bool buffered = input.press.kind == KeyPress::Kind::kCharacter || input.press.kind == KeyPress::Kind::kScanCode;
  // A new press replaces whatever key repeated before.
  if (input.kind != KeyInput::Kind::kPress || !buffered || input.key == 0) return;
  repeating_ = input;
  next_ms_ = now_ms + kDelay_ms;
}

void Typematic::Released(PhysicalKey key) {
  if (repeating_ && repeating_->key == key) repeating_.reset();
}

std::optional<std::uint64_t> Typematic::NextDue_ms() const {
  if (!repeating_) return std::nullopt;
  return next_ms_;
}

std::optional<KeyInput> Typematic::TakeDue(std::uint64_t now_ms) {
  if (!repeating_ || now_ms < next_ms_) return std::nullopt;
  // A late caller gets the next repeat half an interval from now: due at 1000, called at 1500, the
  // next is due at 1546, not 1092.
  next_ms_ = std::max(next_ms_ + kInterval_ms, now_ms + kInterval_ms / 2);
  return repeating_;
}

}  // namespace qv
