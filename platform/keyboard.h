// The PC keyboard buffer: characters typed and not yet read, plus the flags of the keys
// that never reach the buffer (user break, Pause) and of a closed window.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

namespace qv {

// PC BIOS scan codes of the keys that arrive as code 0 followed by the scan code.
namespace scan {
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

struct Keyboard {
  std::deque<std::uint8_t> buffer;  // character codes in the order typed
  bool break_pending = false;       // Ctrl+Break seen, not yet acted on
  bool paused = false;              // Pause pressed; the reader halts until pressed again
  bool close_requested = false;     // the window was closed: end the program, exit code 0

  void PressCharacter(std::uint8_t code) { buffer.push_back(code); }
  // A key without a character code: 0, then its scan code.
  void PressScanCode(std::uint8_t scan_code) {
    buffer.push_back(0);
    buffer.push_back(scan_code);
  }
  void Clear() { buffer.clear(); }
};

}  // namespace qv
