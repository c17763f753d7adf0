/*
 * Feeds scripted keys into the shared Keyboard. Every wait, poll and pause pulls from one list
 * through PressNext, which advances a single cursor and throws ReaderStop kScriptUsedUp once the
 * list runs out. A key either types its characters into the buffer, sets the break flag or flips
 * the pause flag. Stepping, pacing and the final screen do nothing, the bell is only counted, and
 * the clock returns a fixed, settable value.
 */
#include "platform/headless/headless_backend.h"

#include <stdexcept>
#include <utility>

namespace qv {
namespace {

std::vector<ScriptedKey> ParsedOrThrow(std::string_view script) {
  std::string error;
  auto keys = ParseKeyScript(script, error);
  if (!keys) throw std::invalid_argument("key script: " + error);
  return std::move(*keys);
}

// A pending break or a close request ends a pause even while the pause flag is still set.
bool Interrupted(const Keyboard& keyboard) { return keyboard.break_pending || keyboard.close_requested; }

}  // namespace

HeadlessBackend::HeadlessBackend(std::vector<ScriptedKey> keys) : keys_(std::move(keys)) {}
HeadlessBackend::HeadlessBackend(std::string_view script) : keys_(ParsedOrThrow(script)) {}

void HeadlessBackend::PressNext(Keyboard& keyboard) {
  if (next_ >= keys_.size()) throw ReaderStop{ReaderStop::Kind::kScriptUsedUp, 0};
  const ScriptedKey& key = keys_[next_++];
  switch (key.kind) {
    case ScriptedKey::Kind::kCharacters:
      for (const char c : key.characters) keyboard.PressCharacter(static_cast<std::uint8_t>(c));
      break;
    case ScriptedKey::Kind::kBreak:
      keyboard.break_pending = true;
      break;
    case ScriptedKey::Kind::kPause:
      keyboard.paused = !keyboard.paused;
      break;
  }
}

void HeadlessBackend::Step(const Display&, Keyboard&) {}

void HeadlessBackend::WaitForKey(const Display&, Keyboard& keyboard, WaitKind) {
  // A wait for a key press ends with a new key even when older ones are still buffered.
  const std::size_t buffered = keyboard.buffer.size();
  // Break and Pause keys add nothing to the buffer, so keys keep being pressed until one types
  // something or a close request is seen.
  do {
    PressNext(keyboard);
  } while (keyboard.buffer.size() == buffered && !keyboard.close_requested);
}

void HeadlessBackend::Poll(const Display&, Keyboard& keyboard) {
  if (keyboard.buffer.empty()) PressNext(keyboard);
}

void HeadlessBackend::WaitWhilePaused(const Display&, Keyboard& keyboard) {
  while (keyboard.paused && !Interrupted(keyboard)) PressNext(keyboard);
}

void HeadlessBackend::PaceDrawing(const Display&, Keyboard&, int) {}
void HeadlessBackend::Bell() { ++bell_count_; }
double HeadlessBackend::SecondsSinceMidnight() { return seconds_; }
void HeadlessBackend::ShowFinalScreen(const Display&) {}

}  // namespace qv
