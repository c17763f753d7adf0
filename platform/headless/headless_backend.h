// A backend without a window: keys come from a script, nothing is paced, nothing sounds.
// Used by the tests and by the snapshot tool.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace qv {

// One key press of a script: one or two characters (0 + scan code), or a break or Pause.
struct ScriptedKey {
  enum class Kind { kCharacters, kBreak, kPause };
  Kind kind = Kind::kCharacters;
  std::string characters;
  bool operator==(const ScriptedKey&) const = default;
};

// Script syntax: characters in order; {Name} a named key (Esc Enter Backspace Tab Up Down Left
// Right Home End PgUp PgDn Ins Del F1..F12 Alt+A..Alt+Z Break Pause); {#N} the key with the single
// character code N; "{{" a literal "{"; a "}" outside a name a literal "}". nullopt on a bad name.
// Characters beyond ASCII are taken as UTF-8 and pressed as their code page 437 codes.
std::optional<std::vector<ScriptedKey>> ParseKeyScript(std::string_view script);
// The same, saying in `error` what is wrong with a script that does not parse.
std::optional<std::vector<ScriptedKey>> ParseKeyScript(std::string_view script, std::string& error);

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(std::vector<ScriptedKey> keys = {});
  // Convenience for tests: the script must parse.
  explicit HeadlessBackend(std::string_view script);

  // Each wait or poll with an empty buffer presses the next scripted key; with none left it
  // throws ReaderStop{kScriptUsedUp}. A Break press sets keyboard.break_pending; a Pause press
  // sets keyboard.paused, or clears it while paused. Nothing is paced, shown or sounded.
  void Step(const Display& display, Keyboard& keyboard) override;
  void WaitForKey(const Display& display, Keyboard& keyboard, WaitKind kind) override;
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

  std::vector<ScriptedKey> keys_;
  std::size_t next_ = 0;
  int bell_count_ = 0;
  double seconds_ = 12 * 3600.0;
};

}  // namespace qv
