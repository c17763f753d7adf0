// Runs the reader in the real window backend with a key script typed as a person would: one
// key whenever the reader waits (as the headless backend presses them), pushed as SDL events
// from a second thread a moment after the wait began, so that every wait really sleeps. It
// notes the screen at each wait and how often the window woke while the reader waited.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <thread>
#include <vector>

#include "frontends/sdl/sdl_backend.h"
#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "screen_files/image_io.h"
#include "tests/window/sdl_typing.h"

namespace qv::window_test {

class WindowTypist final : public Backend {
 public:
  static constexpr auto kTypingDelay = std::chrono::milliseconds(30);

  WindowTypist(sdl::SdlBackend& window, std::vector<ScriptedStroke> strokes)
      : window_(window), strokes_(std::move(strokes)) {}

  // The screen at the wait after `n` keys were typed.
  const std::map<std::size_t, RgbImage>& screens() const { return screens_; }
  // The most wake-ups one wait of the reader took.
  std::uint64_t most_wakeups() const { return most_wakeups_; }
  bool final_screen_shown() const { return final_screen_shown_; }

  void Step(const Display& display, Keyboard& keyboard) override { window_.Step(display, keyboard); }

  // Types keys until one ends the wait (a key or Pause; a break does not), as the headless
  // backend presses them.
  void WaitForKey(const Display& display, Keyboard& keyboard) override {
    Sleeping(display, [&] { window_.WaitForKey(display, keyboard); },
             [](KeyPress::Kind kind) { return kind != KeyPress::Kind::kBreak; });
  }

  // A poll that finds nothing typed gets the next key at once: a poll never waits.
  void Poll(const Display& display, Keyboard& keyboard) override {
    if (!keyboard.HasKey()) {
      Note(display);
      EventBatch events;
      AddStroke(events, strokes_[typed_++]);
      Push(std::move(events));
    }
    window_.Poll(display, keyboard);
  }

  // Types keys until Pause (or a break) lets the reader go on.
  void WaitWhilePaused(const Display& display, Keyboard& keyboard) override {
    Sleeping(display, [&] { window_.WaitWhilePaused(display, keyboard); }, [](KeyPress::Kind kind) {
      return kind == KeyPress::Kind::kPause || kind == KeyPress::Kind::kBreak;
    });
  }

  void PaceDrawing(const Display& display, Keyboard& keyboard, int duration_ms) override {
    window_.PaceDrawing(display, keyboard, duration_ms);
  }
  void Bell() override { window_.Bell(); }
  double SecondsSinceMidnight() override { return window_.SecondsSinceMidnight(); }

  // The last screen stays until a key: Esc, a moment later.
  void ShowFinalScreen(const Display& display) override {
    Note(display);
    final_screen_shown_ = true;
    const std::uint64_t before = window_.wakeups();
    std::thread typist([] {
      std::this_thread::sleep_for(kTypingDelay);
      PushKeyPress(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, "");
    });
    window_.ShowFinalScreen(display);
    typist.join();
    most_wakeups_ = std::max(most_wakeups_, window_.wakeups() - before);
  }

 private:
  // Has the window wait while a second thread types keys until one that ends the wait. The
  // screen stays as it is until then: it is noted once for each key.
  void Sleeping(const Display& display, const std::function<void()>& wait,
                const std::function<bool(KeyPress::Kind)>& ends_wait) {
    EventBatch events;
    for (bool ends = false; !ends;) {
      Note(display);  // the script used up: the run ends here
      const ScriptedStroke& key = strokes_[typed_++];
      AddStroke(events, key);
      ends = ends_wait(PressOf(key).kind);
    }
    const std::uint64_t before = window_.wakeups();
    std::thread typist([events = std::move(events)]() mutable {
      std::this_thread::sleep_for(kTypingDelay);
      Push(std::move(events));
    });
    wait();
    typist.join();
    most_wakeups_ = std::max(most_wakeups_, window_.wakeups() - before);
  }

  void Note(const Display& display) {
    screens_[typed_] = RenderShown(display);
    if (typed_ >= strokes_.size()) throw ReaderStop{ReaderStop::Kind::kScriptUsedUp, 0};
  }

  sdl::SdlBackend& window_;
  std::vector<ScriptedStroke> strokes_;
  std::size_t typed_ = 0;
  std::map<std::size_t, RgbImage> screens_;
  std::uint64_t most_wakeups_ = 0;
  bool final_screen_shown_ = false;
};

}  // namespace qv::window_test
