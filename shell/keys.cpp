// Reading keys from the keyboard buffer. Only these calls wait, and they wait in the backend,
// which shows the display while the reader is idle.
#include "shell/machine.h"
#include "shell/screen_services.h"

namespace qv {
namespace {

Key TakeKey(Keyboard& keyboard) {
  const Key key = keyboard.buffer.front();
  keyboard.buffer.pop_front();
  return key;
}

}  // namespace

Key ReadKey() {
  CheckBetweenSteps();
  Keyboard& keyboard = TheKeyboard();
  while (keyboard.buffer.empty()) {
    TheBackend().WaitForKey(TheDisplay(), keyboard, WaitKind::kReadKey);
    CheckBetweenSteps();  // a break pressed during the wait acts now that it has ended
  }
  return TakeKey(keyboard);
}

std::string PollKey() {
  CheckBetweenSteps();
  Keyboard& keyboard = TheKeyboard();
  if (keyboard.buffer.empty()) {
    TheBackend().Poll(TheDisplay(), keyboard);
    CheckBetweenSteps();
  }
  std::string key;
  if (keyboard.buffer.empty()) return key;
  key.push_back(static_cast<char>(TakeKey(keyboard)));
  // A key without a character code is 0 and its scan code, taken together.
  if (key[0] == '\0' && !keyboard.buffer.empty()) key.push_back(static_cast<char>(TakeKey(keyboard)));
  return key;
}

void WaitKeyPress() {
  CheckBetweenSteps();
  Keyboard& keyboard = TheKeyboard();
  // Keys typed before the call stay in the buffer and do not end the wait; only a key added
  // after it began does, and it too stays to be read.
  const std::size_t typed_before = keyboard.buffer.size();
  do {
    TheBackend().WaitForKey(TheDisplay(), keyboard, WaitKind::kWaitKeyPress);
    CheckBetweenSteps();
  } while (keyboard.buffer.size() <= typed_before);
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
