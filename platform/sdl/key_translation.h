// From SDL's key and text events to what a PC keyboard delivers: characters in code page 437,
// 0 + scan code for keys without a character, and the keys that never reach the buffer.
// Pure: it needs SDL's key code values only, no window, so it is tested on its own.
//
// Printable characters come from text input, so every layout (German, French, UK, ...) gives
// the character printed on the key, dead keys and AltGr included; only the keys without a
// character (Esc, Enter, Backspace, Tab, cursor and function keys, keypad with NumLock off)
// and the Ctrl/Alt combinations come from key events. Each key press yields its input once.
#pragma once

#include <SDL_keycode.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::sdl {

struct KeyInput {
  enum class Kind { kCharacters, kBreak, kPause, kToggleFullscreen };
  Kind kind = Kind::kCharacters;
  std::string characters;                                // code page 437; "\0" + scan code for keys without one
  SDL_Scancode physical_key = SDL_SCANCODE_UNKNOWN;     // the key that typed it (for key repeat)
  bool operator==(const KeyInput&) const = default;
};

struct KeyDown {
  SDL_Keycode keycode = SDLK_UNKNOWN;
  SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
  Uint16 modifiers = KMOD_NONE;
  bool repeat = false;  // the system's own key repeat; the PC's repeat is made by Typematic
};

// Feed it the events in the order they arrive; call EndOfEvents when the queue is empty.
// A Ctrl or Alt combination waits for the text event that may follow it: text that is the
// key's own letter (Alt+D typing "d" on X11) is dropped, other text (AltGr+Q typing "@", which
// some systems report as Ctrl+Alt) wins over the combination.
class KeyTranslator {
 public:
  void OnKeyDown(const KeyDown& key, std::vector<KeyInput>& out);
  void OnTextInput(std::string_view utf8, std::vector<KeyInput>& out);
  void EndOfEvents(std::vector<KeyInput>& out);
  // Focus lost: forget what is half-seen.
  void Reset();

 private:
  void FlushPending(std::vector<KeyInput>& out);

  std::optional<KeyInput> pending_combination_;
  char pending_letter_ = 0;          // lower-case letter or digit of the pending combination's key
  bool swallow_next_text_ = false;   // the last key event was handled; its text (if any) is not a key
  SDL_Scancode text_key_ = SDL_SCANCODE_UNKNOWN;  // the key whose text is expected next
};

}  // namespace qv::sdl
