/*
 * Plays a list of key presses to the reader in place of a user. Every wait presses the next keys
 * in order, and running out during a wait throws ReaderStop with kScriptUsedUp. Counters record
 * waits, polls, paused waits, bells and final screens, and Step can press Break at a chosen step.
 */
#include "frontends/headless/headless_backend.h"

#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"

#include <stdexcept>
#include <utility>

namespace qv {
namespace {

std::vector<KeyPress> ParsedOrThrow(std::string_view script) {
  std::string error;
  auto keys = ParseKeyScript(script, error);
  // A script that does not parse throws invalid_argument carrying the parser's message, in the
  // constructor and in Append alike.
  if (!keys) throw std::invalid_argument("key script: " + error);
  return std::move(*keys);
}

bool Interrupted(const Keyboard& keyboard) { return keyboard.break_pending() || keyboard.close_requested(); }

}  // namespace

HeadlessBackend::HeadlessBackend(std::vector<KeyPress> keys) : keys_(std::move(keys)) {}
HeadlessBackend::HeadlessBackend(std::string_view script) : keys_(ParsedOrThrow(script)) {}

void HeadlessBackend::Append(std::string_view script) {
  const std::vector<KeyPress> more = ParsedOrThrow(script);
  keys_.insert(keys_.end(), more.begin(), more.end());
}

void HeadlessBackend::PressNext(Keyboard& keyboard) {
  if (next_ >= keys_.size()) throw ReaderStop{ReaderStop::Kind::kScriptUsedUp, 0};
  keyboard.Press(keys_[next_++]);
}

void HeadlessBackend::Step(const Display&, Keyboard& keyboard) {
  if (++steps_ == break_at_step_) keyboard.Press(KeyPress::Break());
}

void HeadlessBackend::WaitForKey(const Display&, Keyboard& keyboard) {
  ++waits_;
  const KeyWait wait(keyboard);
  while (!wait.Over(keyboard)) PressNext(keyboard);
}

void HeadlessBackend::Poll(const Display&, Keyboard& keyboard) {
  ++polls_;
  // A poll never throws: with the script used up it presses nothing.
  if (!keyboard.HasKey() && next_ < keys_.size()) PressNext(keyboard);  // none left: nothing typed
}

void HeadlessBackend::WaitWhilePaused(const Display&, Keyboard& keyboard) {
  ++paused_waits_;
  while (keyboard.paused() && !Interrupted(keyboard)) PressNext(keyboard);
}

void HeadlessBackend::PaceDrawing(const Display&, Keyboard&, int) {}
void HeadlessBackend::Bell() { ++bell_count_; }
double HeadlessBackend::SecondsSinceMidnight() { return seconds_; }
void HeadlessBackend::ShowFinalScreen(const Display&) { ++final_screens_; }

}  // namespace qv
