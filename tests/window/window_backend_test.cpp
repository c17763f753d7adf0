// The window's waits and keys, run in its real SDL code under the dummy video driver: a tap
// is typed once however its events are batched, and every wait sleeps until something
// happens instead of polling.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <thread>

#include "machine/display.h"
#include "machine/keyboard.h"
#include "tests/window/sdl_typing.h"

namespace qv::window_test {
namespace {

using std::chrono::milliseconds;

class WindowBackendTest : public testing::Test {
 public:
  void SetUp() override { window = DummyWindow(); }

  std::string Buffer() {
    std::string read;
    while (keyboard.HasKey()) read += static_cast<char>(keyboard.ReadCharacter());
    return read;
  }

  // Runs `wait` while a second thread presses and lets go of `keycode` after `delay`; returns
  // how often the window woke meanwhile.
  std::uint64_t WakeupsWhile(const std::function<void()>& wait, SDL_Keycode keycode, const char* text,
                             milliseconds delay = milliseconds(300)) {
    const std::uint64_t before = window->wakeups();
    std::thread typist([=, this] {
      std::this_thread::sleep_for(delay);
      typed = true;
      PushKeyPress(keycode, SDL_GetScancodeFromKey(keycode), KMOD_NONE, text);
    });
    wait();
    typed_when_the_wait_ended = typed.load();
    typist.join();
    return window->wakeups() - before;
  }

  std::unique_ptr<sdl::SdlBackend> window;
  Display display;
  Keyboard keyboard;
  std::atomic<bool> typed = false;
  bool typed_when_the_wait_ended = false;
};

TEST_F(WindowBackendTest, ATapWhosePressAndReleaseComeInOneBatchIsTypedOnce) {
  PushKeyPress(SDLK_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NONE, "+");  // down, text, up: one batch
  window->Poll(display, keyboard);
  EXPECT_EQ(Buffer(), "+");
  // A "+" that kept repeating would end this wait half a second after it was typed.
  WakeupsWhile([&] { window->WaitForKey(display, keyboard); }, SDLK_x, "x", milliseconds(700));
  EXPECT_EQ(Buffer(), "x");
}

// Each wait of the reader, the key that ends it typed 0.3 s after it began: it wakes for that
// key's few events, and for nothing before them.
struct WaitCase {
  const char* what;
  std::function<void(WindowBackendTest&)> before;  // what led to the wait
  std::function<void(WindowBackendTest&)> wait;
  SDL_Keycode key;  // the key that ends it
  const char* text;
  milliseconds delay = milliseconds(300);
};

void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.what; }

class WindowWaits : public WindowBackendTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(WindowWaits, SleepUntilAKeyArrives) {
  const WaitCase& c = GetParam();
  c.before(*this);
  EXPECT_LE(WakeupsWhile([&] { c.wait(*this); }, c.key, c.text, c.delay), 3u) << c.what;
  EXPECT_TRUE(typed_when_the_wait_ended) << c.what << ": the wait ended before the key";
}

void Nothing(WindowBackendTest&) {}
void TapEsc(WindowBackendTest& t) {
  PushKeyPress(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, "");
  t.window->Poll(t.display, t.keyboard);
}
void HoldEsc(WindowBackendTest& t) {
  PushKeyPress(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, "", Release::kNo);
  t.window->Poll(t.display, t.keyboard);
}
void PressPause(WindowBackendTest& t) {
  PushKeyPress(SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_NONE, "");
  t.window->Poll(t.display, t.keyboard);
}
void WaitForKey(WindowBackendTest& t) { t.window->WaitForKey(t.display, t.keyboard); }
void WaitWhilePaused(WindowBackendTest& t) { t.window->WaitWhilePaused(t.display, t.keyboard); }
void ShowFinalScreen(WindowBackendTest& t) { t.window->ShowFinalScreen(t.display); }

INSTANTIATE_TEST_SUITE_P(
    Waits, WindowWaits,
    testing::Values(WaitCase{"a key wait", Nothing, WaitForKey, SDLK_x, "x"},
                    WaitCase{"a key wait after a tap", TapEsc, WaitForKey, SDLK_x, "x"},
                    WaitCase{"a key wait with a key held", HoldEsc, WaitForKey, SDLK_x, "x"},
                    WaitCase{"Pause", PressPause, WaitWhilePaused, SDLK_PAUSE, ""},
                    WaitCase{"the closing screen after Esc", TapEsc, ShowFinalScreen, SDLK_x, "x"},
                    // The Esc that led there, still held, does not repeat into it.
                    WaitCase{"the closing screen with Esc held", HoldEsc, ShowFinalScreen, SDLK_x, "x", milliseconds(700)}),
    [](const testing::TestParamInfo<WaitCase>& info) {
      std::string name;
      for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
}  // namespace qv::window_test
