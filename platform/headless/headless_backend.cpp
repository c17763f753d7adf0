#include "platform/headless/headless_backend.h"

// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
std::optional<std::vector<ScriptedKey>> ParseKeyScript(std::string_view) { return std::vector<ScriptedKey>{}; }
HeadlessBackend::HeadlessBackend(std::vector<ScriptedKey> keys) : keys_(std::move(keys)) {}
HeadlessBackend::HeadlessBackend(std::string_view) {}
void HeadlessBackend::Step(const Display&, Keyboard&) {}
void HeadlessBackend::WaitForKey(const Display&, Keyboard&, WaitKind) { throw ReaderStop{ReaderStop::Kind::kScriptUsedUp, 0}; }
void HeadlessBackend::Poll(const Display&, Keyboard&) { throw ReaderStop{ReaderStop::Kind::kScriptUsedUp, 0}; }
void HeadlessBackend::WaitWhilePaused(const Display&, Keyboard&) {}
void HeadlessBackend::PaceDrawing(const Display&, Keyboard&, int) {}
void HeadlessBackend::Bell() { ++bell_count_; }
double HeadlessBackend::SecondsSinceMidnight() { return seconds_; }
void HeadlessBackend::ShowFinalScreen(const Display&) {}
void HeadlessBackend::PressNext(Keyboard&) {}
}  // namespace qv
