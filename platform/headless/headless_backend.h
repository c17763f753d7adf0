// A backend without a window: keys come from a script, nothing is paced, nothing sounds.
// Used by the tests and by the snapshot tool.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/key_translation.h"

namespace qv {

// One key of a script as a person presses it: a character typed, a named key with its
// modifiers (and the text it types, "" for none), or a bare character code.
struct ScriptedStroke {
  enum class Kind { kTyped, kKey, kCode };
  Kind kind = Kind::kTyped;
  std::string text;       // kTyped: the character, UTF-8; kKey: what the key types as text
  KeyDown down;           // kKey: the key
  std::uint8_t code = 0;  // kTyped: its code page 437 code; kCode: the code
};

// Script syntax: characters in order; {Name} a named key: Esc Enter Backspace Tab Space Up Down
// Left Right Home End PgUp PgDn Ins Del F1..F12 Pause Break, each after any of "Shift+",
// "Ctrl+", "Alt+", and the letters A..Z and digits 0..9 after one of them ({Alt+D},
// {Ctrl+C}); {#N} the single character code N; "{{" a literal "{"; a "}" outside a name a
// literal "}". Characters beyond ASCII are taken as UTF-8 and typed as their code page 437
// codes. A key that types nothing for the reader (the window's own: F11 and Alt+Enter for full
// screen, F12 for a screenshot, Ctrl+Shift+C and Ctrl+Ins to copy the text) is refused. nullopt, with `error` saying what is wrong, for a script that does not parse.
std::optional<std::vector<ScriptedStroke>> ParseKeyStrokes(std::string_view script, std::string& error);
// The key presses of a script: each named key through the one key translation, so that it
// gives what the same key gives in the window and in the browser.
std::optional<std::vector<KeyPress>> ParseKeyScript(std::string_view script, std::string& error);
std::optional<std::vector<KeyPress>> ParseKeyScript(std::string_view script);
// The key press of one stroke of a script that parsed.
KeyPress PressOf(const ScriptedStroke& stroke);

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(std::vector<KeyPress> keys = {});
  // Convenience for tests: the script must parse.
  explicit HeadlessBackend(std::string_view script);

  // A wait presses the next scripted keys until the wait is over (KeyWait); a poll with an
  // empty buffer presses one; a pause presses keys until Pause is pressed again. With none left
  // they throw ReaderStop{kScriptUsedUp}. Nothing is paced, shown or sounded.
  void Step(const Display& display, Keyboard& keyboard) override;
  void WaitForKey(const Display& display, Keyboard& keyboard) override;
  void Poll(const Display& display, Keyboard& keyboard) override;
  void WaitWhilePaused(const Display& display, Keyboard& keyboard) override;
  void PaceDrawing(const Display& display, Keyboard& keyboard, int duration_ms) override;
  void Bell() override;
  double SecondsSinceMidnight() override;
  void ShowFinalScreen(const Display& display) override;

  int bell_count() const { return bell_count_; }
  std::size_t keys_left() const { return keys_.size() - next_; }
  void set_seconds_since_midnight(double seconds) { seconds_ = seconds; }

 private:
  void PressNext(Keyboard& keyboard);

  std::vector<KeyPress> keys_;
  std::size_t next_ = 0;
  int bell_count_ = 0;
  double seconds_ = 12 * 3600.0;
};

}  // namespace qv
