// A backend without a window: keys come from a script, nothing is paced, nothing sounds.
// Used by the tests and by the snapshot tool.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/key_translation.h"
#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"

namespace qv {

// One key of a script as a person presses it: a character typed, a named key with its
// modifiers (and the text it types, "" for none), a bare character code, or the window closed.
struct ScriptedStroke {
  enum class Kind { kTyped, kKey, kCode, kClose };
  Kind kind = Kind::kTyped;
  std::string text;       // kTyped: the character, UTF-8; kKey: what the key types as text
  KeyDown down;           // kKey: the key
  std::uint8_t code = 0;  // kTyped: its code page 437 code; kCode: the code
};

// Script syntax: characters in order; {Name} a named key: Esc Enter Backspace Tab Space Up Down
// Left Right Home End PgUp PgDn Ins Del F1..F12 Pause Break, each after any of "Shift+",
// "Ctrl+", "Alt+", and the letters A..Z and digits 0..9 after one of them ({Alt+D},
// {Ctrl+C}); {#N} the single character code N; {Close} the window closed (the program ends as
// when its window is closed); "{{" a literal "{"; a "}" outside a name a literal "}".
// Characters beyond ASCII are taken as UTF-8 and typed as their code page 437 codes. A key that
// types nothing for the reader (the window's own: F11 and Alt+Enter for full screen, F12 for a
// screenshot, Ctrl+Shift+C and Ctrl+Ins to copy the text) is refused. nullopt, with `error`
// saying what is wrong, for a script that does not parse.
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
  // a wait or a pause throws ReaderStop{kScriptUsedUp} and a poll finds nothing typed. Nothing
  // is paced, shown or sounded.
  void Step(const Display& display, Keyboard& keyboard) override;
  void WaitForKey(const Display& display, Keyboard& keyboard) override;
  void Poll(const Display& display, Keyboard& keyboard) override;
  void WaitWhilePaused(const Display& display, Keyboard& keyboard) override;
  void PaceDrawing(const Display& display, Keyboard& keyboard, int duration_ms) override;
  void Bell() override;
  double SecondsSinceMidnight() override;
  void ShowFinalScreen(const Display& display) override;

  // Keys typed later, after those still to come; the script must parse.
  void Append(std::string_view script);
  std::size_t keys_left() const { return keys_.size() - next_; }
  void set_seconds_since_midnight(double seconds) { seconds_ = seconds; }
  // A break pressed at step number `step` (counted from the start, 0 for never): in the middle
  // of whatever the reader is doing then, as a person's Ctrl+Break would be.
  void BreakAtStep(int step) { break_at_step_ = step; }

  // How often the reader called each method, for tests of who waits, polls and rings.
  int steps() const { return steps_; }
  int waits() const { return waits_; }
  int polls() const { return polls_; }
  int paused_waits() const { return paused_waits_; }
  int bell_count() const { return bell_count_; }
  int final_screens() const { return final_screens_; }

 private:
  void PressNext(Keyboard& keyboard);

  std::vector<KeyPress> keys_;
  std::size_t next_ = 0;
  int break_at_step_ = 0;
  int steps_ = 0;
  int waits_ = 0;
  int polls_ = 0;
  int paused_waits_ = 0;
  int bell_count_ = 0;
  int final_screens_ = 0;
  double seconds_ = 12 * 3600.0;
};

}  // namespace qv
