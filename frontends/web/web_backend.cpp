#include "frontends/web/web_backend.h"

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "frontends/browser_keys.h"
#include "machine/display.h"
#include "machine/keyboard.h"

// The page's side of the seam; the functions live in the page script as Module.qv*. The
// picture is handed over as a view of the program's memory, which the page puts on its canvas
// without a copy of its own.
EM_JS(void, qv_web_present, (const std::uint8_t* rgba, int width_px, int height_px), {
  Module.qvPresent(HEAPU8.subarray(rgba, rgba + width_px * height_px * 4), width_px, height_px);
});
// The next key event the page queued: its kind | modifiers << 4 | repeat << 8, with its `key`
// (or typed text) and `code` written out; -1 when none is queued.
EM_JS(int, qv_web_take_event, (char* key, int key_size, char* code, int code_size), {
  const event = Module.qvTakeEvent();
  if (!event) return -1;
  stringToUTF8(event.key, key, key_size);
  stringToUTF8(event.code, code, code_size);
  return event.kind | (event.modifiers << 4) | (event.repeat ? 256 : 0);
});
// Gives control to the browser until the page queues an event, or `timeout_ms` has passed
// (never, for -1).
EM_ASYNC_JS(void, qv_web_wait_event, (int timeout_ms), { await Module.qvEventArrived(timeout_ms); });
EM_JS(void, qv_web_bell, (), { Module.qvBell(); });
EM_JS(double, qv_web_seconds_since_midnight, (), {
  const now = new Date();
  return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() + now.getMilliseconds() / 1000;
});
EM_JS(void, qv_web_show_screen, (const char* json), { Module.qvShowScreen(JSON.parse(UTF8ToString(json))); });
EM_JS(void, qv_web_finished, (), { Module.qvFinished(); });

namespace qv::web {
namespace {

// The kinds of event in the page's queue (quorvane_page.js has the same numbers).
constexpr int kQueueEmpty = -1;
constexpr int kKeyDown = 0;
constexpr int kKeyUp = 1;
constexpr int kText = 2;
constexpr int kFocusLost = 3;

std::uint64_t Now_ms() { return static_cast<std::uint64_t>(emscripten_get_now()); }

}  // namespace

void WebBackend::Present(const Display& display) {
  if (display.generation == shown_generation_ && display.screen == shown_screen_ && !rgba_.empty()) return;
  // Each colour packed so that its bytes lie in memory as the canvas takes them: R, G, B, A.
  const auto colours = PackedShownColours(display, [](Rgb rgb) {
    return rgb.r | (rgb.g << 8) | (rgb.b << 16) | 0xFF000000U;
  });
  const int width = display.width_px();
  const int height = display.height_px();
  rgba_.resize(static_cast<std::size_t>(width) * height);
  ExpandShown(display, BlinkPhase::kVisible, colours, rgba_.data(), static_cast<std::size_t>(width), text_screen_);
  qv_web_present(reinterpret_cast<const std::uint8_t*>(rgba_.data()), width, height);
  shown_generation_ = display.generation;
  shown_screen_ = display.screen;
}

void WebBackend::Describe(const Display& display) {
  if (describe_ == nullptr) return;
  std::string description = describe_(display);
  if (description == described_) return;
  described_ = std::move(description);
  qv_web_show_screen(described_.c_str());
}

void WebBackend::TakeEvents(Keyboard& keyboard, KeyFeed::DueRepeat due) {
  char key[64];
  char code[64];
  for (int event = qv_web_take_event(key, sizeof key, code, sizeof code); event != kQueueEmpty;
       event = qv_web_take_event(key, sizeof key, code, sizeof code)) {
    const int kind = event & 0xF;
    const auto modifiers = static_cast<std::uint8_t>((event >> 4) & 0xF);
    const bool repeat = (event & 0x100) != 0;
    if (kind == kKeyDown) {
      const BrowserKeyDown down = TranslateBrowserKeyDown(key, code, modifiers, repeat);
      keys_.KeyDown(down.down, keyboard, Now_ms());
      if (!down.text.empty()) keys_.Text(down.text, keyboard, Now_ms());
    } else if (kind == kKeyUp) {
      keys_.KeyUp(BrowserPhysicalKey(code), keyboard, Now_ms());
    } else if (kind == kText) {
      keys_.Text(key, keyboard, Now_ms());
    } else if (kind == kFocusLost) {
      keys_.ReleaseAll();
    }
  }
  keys_.EndOfEvents(keyboard, Now_ms(), due);
  keys_.TakeWindowKeys();  // full screen is the page's own (page_fullscreen.js); no screenshots or copies here
}

void WebBackend::Sleep(const Display& display, Keyboard& keyboard, const std::function<bool()>& done) {
  if (done()) return;
  Present(display);
  Describe(display);
  while (!done()) {
    const auto repeat_ms = keys_.NextRepeat_ms();
    const std::uint64_t now = Now_ms();
    qv_web_wait_event(repeat_ms ? static_cast<int>(*repeat_ms > now ? *repeat_ms - now : 0) : -1);
    TakeEvents(keyboard);
  }
}

void WebBackend::Step(const Display&, Keyboard& keyboard) { TakeEvents(keyboard, KeyFeed::DueRepeat::kHold); }

void WebBackend::WaitForKey(const Display& display, Keyboard& keyboard) {
  const KeyWait wait(keyboard);  // a key pressed from now on ends it; a break waits for one
  TakeEvents(keyboard, KeyFeed::DueRepeat::kHold);
  Sleep(display, keyboard, [&] { return wait.Over(keyboard); });
}

void WebBackend::Poll(const Display&, Keyboard& keyboard) { TakeEvents(keyboard, KeyFeed::DueRepeat::kHold); }

void WebBackend::WaitWhilePaused(const Display& display, Keyboard& keyboard) {
  Sleep(display, keyboard, [&] { return !keyboard.paused() || keyboard.break_pending() || keyboard.close_requested(); });
}

void WebBackend::PaceDrawing(const Display& display, Keyboard& keyboard, int duration_ms) {
  Present(display);
  // Counted from the picture shown: a chain's first pause keeps its picture on screen its whole length.
  const std::uint64_t until = pace_.Next(Now_ms(), duration_ms);
  // Behind the deadline the browser gets no turn: the next pause shows the picture.
  if (const std::uint64_t now = Now_ms(); now < until) emscripten_sleep(static_cast<unsigned>(until - now));
  TakeEvents(keyboard);
}

void WebBackend::Bell() { qv_web_bell(); }

double WebBackend::SecondsSinceMidnight() { return qv_web_seconds_since_midnight(); }

void WebBackend::ShowFinalScreen(const Display& display) {
  keys_.ReleaseAll();
  Present(display);
  Describe(display);
  qv_web_finished();
}

}  // namespace qv::web
