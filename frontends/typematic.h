// Key repeat as a PC keyboard makes it: the key pressed last repeats while it is held, after
// half a second, about eleven times a second; releasing it (or losing focus) stops it.
#pragma once

#include <cstdint>
#include <optional>

#include "frontends/key_translation.h"

namespace qv {

class Typematic {
 public:
  static constexpr std::uint64_t kDelay_ms = 500;
  static constexpr std::uint64_t kInterval_ms = 92;  // 10.9 characters a second

  // A key typed `input`; it repeats from now on while held. Inputs without a key do not repeat.
  void Pressed(const KeyInput& input, std::uint64_t now_ms);
  void Released(PhysicalKey key);
  void ReleaseAll() { repeating_.reset(); }
  // When the next repeat is due; nullopt when no key repeats.
  std::optional<std::uint64_t> NextDue_ms() const;
  // The repeat due by now, if any. A late call yields one repeat, not a burst.
  std::optional<KeyInput> TakeDue(std::uint64_t now_ms);

 private:
  std::optional<KeyInput> repeating_;
  std::uint64_t next_ms_ = 0;
};

}  // namespace qv
