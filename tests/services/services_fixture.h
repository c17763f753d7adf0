// A session on a scripted backend for the services' tests: each wait or poll with nothing to
// read takes the next scripted event (characters typed, a break, Pause, a window close).
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "services/services_state.h"
#include "tests/printed_text.h"

namespace qv::test {

struct Event {
  enum class Kind { kKeys, kBreak, kPause, kClose };
  Kind kind = Kind::kKeys;
  std::string keys;  // one key: a character, or 0 and a scan code
};

inline Event Keys(std::string_view keys) { return {Event::Kind::kKeys, std::string(keys)}; }
inline Event Break() { return {Event::Kind::kBreak, {}}; }

class ScriptBackend final : public Backend {
 public:
  void Script(std::vector<Event> events) { events_.assign(events.begin(), events.end()); }
  void TypeEach(std::string_view characters) {
    for (char c : characters) events_.push_back(Keys(std::string(1, c)));
  }

  // A break arrives at step number `break_at_step` (0: never), in the middle of whatever runs.
  void Step(const Display&, Keyboard& keyboard) override {
    if (++steps == break_at_step) keyboard.Press(KeyPress::Break());
  }
  void WaitForKey(const Display&, Keyboard& keyboard) override {
    ++waits;
    const KeyWait wait(keyboard);
    while (!wait.Over(keyboard)) {
      if (events_.empty()) throw ReaderStop{ReaderStop::Kind::kScriptUsedUp, 0};
      Deliver(keyboard);
    }
  }
  void Poll(const Display&, Keyboard& keyboard) override {
    ++polls;
    if (!events_.empty()) Deliver(keyboard);
  }
  void WaitWhilePaused(const Display&, Keyboard& keyboard) override {
    ++paused_waits;
    keyboard.Press(KeyPress::Pause());  // pressed again: the reader goes on
  }
  void PaceDrawing(const Display&, Keyboard&, int) override {}
  void Bell() override { ++bells; }
  double SecondsSinceMidnight() override { return 0; }
  void ShowFinalScreen(const Display&) override { ++final_screens; }

  int steps = 0;
  int break_at_step = 0;
  int polls = 0;
  int paused_waits = 0;
  int bells = 0;
  int final_screens = 0;
  int waits = 0;

 private:
  void Deliver(Keyboard& keyboard) {
    const Event event = events_.front();
    events_.pop_front();
    switch (event.kind) {
      case Event::Kind::kKeys: {
        const auto code = static_cast<std::uint8_t>(event.keys.back());
        keyboard.Press(event.keys.size() == 2 ? KeyPress::ScanCode(code) : KeyPress::Character(code));
        break;
      }
      case Event::Kind::kBreak: keyboard.Press(KeyPress::Break()); break;
      case Event::Kind::kPause: keyboard.Press(KeyPress::Pause()); break;
      case Event::Kind::kClose: keyboard.RequestClose(); break;
    }
  }

  std::deque<Event> events_;
};

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { StartSession(backend); }

  // The text the services last printed into `count` cells from (row, column), 0 shown as '.'.
  static std::string PrintedAt(int row, int column, int count) { return PrintedText(row, column, count); }
  static int Pixel(int x, int y) { return TheDisplay().Pixel(x, y); }

  ScriptBackend backend;
};

}  // namespace qv::test
