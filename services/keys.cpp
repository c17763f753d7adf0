// Reading keys from the keyboard buffer. Only these calls wait, and they wait in the backend,
// which shows the display while the reader is idle.
#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "services/machine.h"
#include "services/screen_services.h"

namespace qv {

Key ReadKey() {
  CheckBetweenSteps();
  Keyboard& keyboard = TheKeyboard();
  while (!keyboard.HasKey()) {
    TheBackend().WaitForKey(TheDisplay(), keyboard);
    CheckBetweenSteps();  // a break pressed during the wait acts now that it has ended
  }
  return keyboard.ReadCharacter();
}

std::string PollKey() {
  CheckBetweenSteps();
  Keyboard& keyboard = TheKeyboard();
  if (!keyboard.HasKey()) {
    TheBackend().Poll(TheDisplay(), keyboard);
    CheckBetweenSteps();
  }
  return keyboard.TakeKey();  // a key without a character code: 0 and its scan code together
}

void WaitKeyPress() {
  CheckBetweenSteps();
  Keyboard& keyboard = TheKeyboard();
  // Keys typed before the call stay in the buffer and do not end the wait; only a key pressed
  // after it began does, and it too stays to be read (if the buffer had room for it).
  const std::uint64_t presses_before = keyboard.presses();
  while (keyboard.presses() == presses_before) {
    TheBackend().WaitForKey(TheDisplay(), keyboard);
    CheckBetweenSteps();
  }
}

Key ToUpperKey(Key key) {
  return key >= 'a' && key <= 'z' ? static_cast<Key>(key - 'a' + 'A') : key;
}

std::string ToUpperKey(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(ToUpperKey(static_cast<Key>(c)));
  return upper;
}

}  // namespace qv
