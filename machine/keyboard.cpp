/*
 * Press is the only way keys enter the 15-key buffer; ReadCharacter and TakeKey drain it, reading
 * a key without a character code as 0 and then its scan code, which waits in pending_scan_code_
 * between reads.
 */
#include "machine/keyboard.h"

#include <string_view>

namespace qv {

namespace scan {

std::uint8_t AltLetter(char letter) {
  // The three letter rows of the PC keyboard and the scan code of each row's first key.
  struct Row { std::string_view keys; std::uint8_t first; };
  // Alt+D: 'D' is at index 2 of the second row, so 30 + 2 = 32; a character in no row gives 0.
  static constexpr Row kRows[] = {{"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}};
  const char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
  for (const Row& row : kRows) {
    const auto at = row.keys.find(upper);
    if (at != std::string_view::npos) return static_cast<std::uint8_t>(row.first + at);
  }
  return 0;
}

}  // namespace scan

void Keyboard::Press(const KeyPress& key) {
  switch (key.kind) {
    case KeyPress::Kind::kCharacter:
    case KeyPress::Kind::kScanCode:
      // Counted before the capacity check, so a dropped key still ends a KeyWait.
      ++presses_;
      if (keys_.size() < kCapacity) {
        keys_.push_back(key);
      } else if (bell_) {
        bell_();  // the buffer is full: the key is lost, and the PC beeps
      }
      break;
    case KeyPress::Kind::kBreak:
      break_pending_ = true;
      break;
    case KeyPress::Kind::kPause:
      paused_ = !paused_;
      break;
    case KeyPress::Kind::kClose:
      RequestClose();
      break;
  }
}

std::uint8_t Keyboard::ReadCharacter() {
  // A scan code left by the previous read comes before any buffered key.
  if (pending_scan_code_) {
    const std::uint8_t code = *pending_scan_code_;
    pending_scan_code_.reset();
    return code;
  }
  const KeyPress key = keys_.front();
  keys_.pop_front();
  if (key.kind == KeyPress::Kind::kScanCode) {
    pending_scan_code_ = key.code;
    return 0;
  }
  return key.code;
}

std::string Keyboard::TakeKey() {
  std::string key;
  if (!HasKey()) return key;
  // Decided before the first read, which moves the scan code out of the buffer.
  const bool whole_key_follows = !pending_scan_code_ && keys_.front().kind == KeyPress::Kind::kScanCode;
  key.push_back(static_cast<char>(ReadCharacter()));
  if (whole_key_follows) key.push_back(static_cast<char>(ReadCharacter()));
  return key;
}

bool Keyboard::TakeBreak() {
  if (!break_pending_) return false;
  break_pending_ = false;
  // A break also throws away keys typed before it, including a half-read key's scan code.
  keys_.clear();
  pending_scan_code_.reset();
  return true;
}

}  // namespace qv
