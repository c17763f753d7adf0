// From the key and text events of a window system or a browser to what a PC keyboard delivers:
// characters in code page 437, 0 + scan code for keys without a character, and the keys that
// never reach the buffer. One translation for every front end: each describes its events in
// the terms below (KeyDown, text) and gets the same keys for the same key press.
//
// Printable characters come from text, so every layout (German, French, UK, ...) gives the
// character printed on the key, dead keys and AltGr included; only the keys without a
// character (Esc, Enter, Backspace, Tab, cursor and function keys, keypad with NumLock off)
// and the Ctrl/Alt combinations come from key events. Each key press yields its input once.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "machine/keyboard.h"

namespace qv {

// What a key does, for the keys without a character; kCharacter for every key that types one
// (letters, digits, punctuation, Space, the keypad's digits with NumLock on).
enum class KeyName : std::uint8_t {
  kCharacter,
  kEscape, kEnter, kBackspace, kTab,
  kUp, kDown, kLeft, kRight, kHome, kEnd, kPageUp, kPageDown, kInsert, kDelete,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kPause, kScrollLock, kCancel, kPrintScreen,
  kIgnored,  // a modifier alone, the keypad's centre without NumLock, media keys, ...
};

// Modifier keys held, as bits.
enum KeyModifier : std::uint8_t {
  kNoModifier = 0,
  kShift = 1,
  kCtrl = 2,
  kAlt = 4,
  kAltGraph = 8,  // AltGr as its own modifier (some systems report it as Ctrl+Alt instead)
};

// The physical key, to match a release to its press: a number the front end chooses, the
// same for every event of one key; 0 for none (such a key does not repeat).
using PhysicalKey = std::uint32_t;

struct KeyDown {
  KeyName name = KeyName::kCharacter;
  // kCharacter: the letter a..z or digit 0..9 the key stands for in a Ctrl or Alt combination
  // (the layout's letter, else the one at its place on a US keyboard); 0 for none.
  char letter = 0;
  // kCharacter: the character the key types on the layout without Shift or AltGr (a Unicode
  // code point; 0 for none). Text that is the key's own letter or character, typed along
  // with Alt (as X11 does), is dropped.
  char32_t symbol = 0;
  PhysicalKey key = 0;
  std::uint8_t modifiers = kNoModifier;
  bool repeat = false;  // the system's own key repeat; the PC's repeat is made by Typematic
};

// What one key press means: a key for the keyboard (a character, 0 + scan code, Break or
// Pause), or one of the window's own keys, which the reader never sees: full screen (F11,
// Alt+Enter), a screenshot (F12, Print Screen) and copying the screen's text (Ctrl+Shift+C,
// Ctrl+Insert). A front end without such a feature passes its key over.
struct KeyInput {
  enum class Kind : std::uint8_t { kPress, kToggleFullscreen, kScreenshot, kCopyText };
  Kind kind = Kind::kPress;
  KeyPress press;
  PhysicalKey key = 0;  // the key that typed it (for key repeat); 0 for none
  bool operator==(const KeyInput&) const = default;
};

// Feed it the events in the order they arrive; call EndOfEvents when none is waiting.
// A Ctrl or Alt combination waits for the text event that may follow it: text that is the
// key's own letter (Alt+D typing "d") is dropped, other text (AltGr+Q typing "@", which some
// systems report as Ctrl+Alt) wins over the combination.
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
  char pending_letter_ = 0;         // the letter or digit of the pending combination's key
  char32_t pending_symbol_ = 0;     // and its own character
  bool swallow_next_text_ = false;  // the last key event was handled; its text (if any) is not a key
  PhysicalKey text_key_ = 0;        // the key whose text is expected next
};

// The code point of a text of exactly one UTF-8 character; 0 for any other text.
char32_t OnlyCodePoint(std::string_view utf8);

// The inputs of one whole key press: its key event, then the text it typed ("" for none).
std::vector<KeyInput> TranslateKeyPress(const KeyDown& key, std::string_view text = {});

}  // namespace qv
