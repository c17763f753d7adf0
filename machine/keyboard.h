// The PC keyboard: its buffer of keys typed and not yet read, and the flags of the keys that
// never reach the buffer (user break, Pause) and of a closed window. Every key of every front
// end comes in through Keyboard::Press, which keeps the PC's rules: 15 keys at most, a bell for
// a key that does not fit, a count of every press for the waits.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace qv {

// PC BIOS scan codes of the keys that arrive as code 0 followed by the scan code.
namespace scan {
inline constexpr std::uint8_t kShiftTab = 15;
inline constexpr std::uint8_t kF1 = 59;   // ';' .. F10 = 68 'D'
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
inline constexpr std::uint8_t kHome = 71;  // 'G'
inline constexpr std::uint8_t kUp = 72;    // 'H'
inline constexpr std::uint8_t kPgUp = 73;  // 'I'
inline constexpr std::uint8_t kLeft = 75;  // 'K'
inline constexpr std::uint8_t kRight = 77; // 'M'
inline constexpr std::uint8_t kEnd = 79;   // 'O'
inline constexpr std::uint8_t kDown = 80;  // 'P'
inline constexpr std::uint8_t kPgDn = 81;  // 'Q'
inline constexpr std::uint8_t kIns = 82;   // 'R'
inline constexpr std::uint8_t kDel = 83;   // 'S'
// Alt+letter: the scan code of the letter's key (Alt+A 30, Alt+D 32, ...); either case; 0 for a non-letter.
std::uint8_t AltLetter(char letter);
}  // namespace scan

// One key press as the keyboard takes it.
struct KeyPress {
  enum class Kind : std::uint8_t {
    kCharacter,  // a key with a character code: `code`
    kScanCode,   // a key without one: 0, then the scan code `code`
    kBreak,      // Ctrl+Break
    kPause,      // Pause
    kClose,      // the window closed, or the system asked the program to end
  };
  Kind kind = Kind::kCharacter;
  std::uint8_t code = 0;

  static constexpr KeyPress Character(std::uint8_t c) { return {Kind::kCharacter, c}; }
  static constexpr KeyPress ScanCode(std::uint8_t s) { return {Kind::kScanCode, s}; }
  static constexpr KeyPress Break() { return {Kind::kBreak, 0}; }
  static constexpr KeyPress Pause() { return {Kind::kPause, 0}; }
  static constexpr KeyPress Close() { return {Kind::kClose, 0}; }
  bool operator==(const KeyPress&) const = default;
};

class Keyboard {
 public:
  static constexpr std::size_t kCapacity = 15;  // the PC's buffer holds 15 keys

  // `bell` sounds when a key does not fit in the buffer.
  explicit Keyboard(std::function<void()> bell = {}) : bell_(std::move(bell)) {}

  // The one way a key comes in. A key with or without a character code goes into the buffer,
  // or, with 15 keys waiting, is dropped with a bell; either way it counts as a press. Break
  // is flagged to act between two steps; Pause halts the reader, or lets it go on again.
  void Press(const KeyPress& key);
  // The window was closed (or the system asked the program to end).
  void RequestClose() { close_requested_ = true; }

  // Keys pressed so far, buffered or dropped: a wait for a key press watches this grow.
  std::uint64_t presses() const { return presses_; }
  bool break_pending() const { return break_pending_; }
  bool paused() const { return paused_; }
  bool close_requested() const { return close_requested_; }

  // Reading. A key without a character code is read as 0, then its scan code, which waits
  // outside the buffer for the next read.
  bool HasKey() const { return pending_scan_code_.has_value() || !keys_.empty(); }
  std::uint8_t ReadCharacter();  // HasKey() must hold
  // The next key whole: both characters of a key without a character code; "" when none.
  std::string TakeKey();

  // Acts on a break: clears the flag and empties the buffer; false when none was pending.
  bool TakeBreak();
  // Keys waiting, a key without a character code counting once.
  std::size_t buffered_keys() const { return keys_.size(); }

 private:
  std::function<void()> bell_;
  std::deque<KeyPress> keys_;  // only kCharacter and kScanCode
  std::optional<std::uint8_t> pending_scan_code_;
  std::uint64_t presses_ = 0;
  bool break_pending_ = false;
  bool paused_ = false;
  bool close_requested_ = false;
};

// A wait for a key press, begun when it is made: over once a key has been pressed since then,
// when Pause halts the reader (the break check then holds it), or when the window closes. A
// break pressed meanwhile does not end it: it acts when the wait has ended, as on the PC.
class KeyWait {
 public:
  explicit KeyWait(const Keyboard& keyboard) : presses_before_(keyboard.presses()) {}
  bool Over(const Keyboard& keyboard) const {
    return keyboard.presses() > presses_before_ || keyboard.paused() || keyboard.close_requested();
  }

 private:
  std::uint64_t presses_before_;
};

}  // namespace qv
