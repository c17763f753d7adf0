#include "platform/web/web_backend.h"

#include <emscripten.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/image_io.h"

// The page's side of the seam; the functions live in the page script as Module.qv*.
EM_JS(void, qv_web_present, (const std::uint8_t* rgba, int width_px, int height_px), {
  Module.qvPresent(HEAPU8.subarray(rgba, rgba + width_px * height_px * 4), width_px, height_px);
});
EM_JS(int, qv_web_take_key, (), { return Module.qvTakeKey(); });
EM_ASYNC_JS(void, qv_web_wait_key, (), { await Module.qvKeyArrived(); });
EM_JS(void, qv_web_bell, (), { Module.qvBell(); });
EM_JS(double, qv_web_seconds_since_midnight, (), {
  const now = new Date();
  return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() + now.getMilliseconds() / 1000;
});
EM_JS(void, qv_web_show_screen, (const char* json), { Module.qvShowScreen(JSON.parse(UTF8ToString(json))); });
EM_JS(void, qv_web_finished, (), { Module.qvFinished(); });

namespace qv::web {
namespace {

// What the page's queue hands over besides character codes.
constexpr int kQueueEmpty = -1;
constexpr int kBreakPressed = -2;
constexpr int kPausePressed = -3;

}  // namespace

void WebBackend::Present(const Display& display) {
  static std::vector<std::uint8_t> rgba;
  static std::uint64_t shown_generation = ~std::uint64_t{0};
  static Screen shown_screen = Screen::kText;
  if (display.generation == shown_generation && display.screen == shown_screen && !rgba.empty()) return;
  const RgbImage image = RenderShown(display);
  rgba.resize(image.pixels.size() * 4);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    rgba[i * 4 + 0] = image.pixels[i].r;
    rgba[i * 4 + 1] = image.pixels[i].g;
    rgba[i * 4 + 2] = image.pixels[i].b;
    rgba[i * 4 + 3] = 255;
  }
  qv_web_present(rgba.data(), image.width_px, image.height_px);
  shown_generation = display.generation;
  shown_screen = display.screen;
}

void WebBackend::Describe(const Display& display) {
  if (describe_ == nullptr) return;
  std::string description = describe_(display);
  if (description == described_) return;
  described_ = std::move(description);
  qv_web_show_screen(described_.c_str());
}

void WebBackend::TakeQueuedKeys(Keyboard& keyboard) {
  for (int code = qv_web_take_key(); code != kQueueEmpty; code = qv_web_take_key()) {
    if (code == kBreakPressed) {
      keyboard.break_pending = true;
    } else if (code == kPausePressed) {
      keyboard.paused = !keyboard.paused;
    } else {
      keyboard.PressCharacter(static_cast<std::uint8_t>(code));
    }
  }
}

void WebBackend::WaitForQueuedKey(const Display& display, Keyboard& keyboard, OnBreak on_break) {
  Present(display);
  Describe(display);
  const std::size_t before = keyboard.buffer.size();
  const bool paused_before = keyboard.paused;
  while (keyboard.buffer.size() == before && keyboard.paused == paused_before && !(on_break == OnBreak::kStop && keyboard.break_pending)) {
    qv_web_wait_key();
    TakeQueuedKeys(keyboard);
  }
}

void WebBackend::Step(const Display&, Keyboard& keyboard) { TakeQueuedKeys(keyboard); }

void WebBackend::WaitForKey(const Display& display, Keyboard& keyboard, WaitKind) {
  WaitForQueuedKey(display, keyboard, OnBreak::kKeepWaiting);  // a break acts once a key ends it
}

void WebBackend::Poll(const Display& display, Keyboard& keyboard) {
  TakeQueuedKeys(keyboard);
  if (keyboard.buffer.empty() && !keyboard.break_pending) WaitForQueuedKey(display, keyboard, OnBreak::kStop);
}

void WebBackend::WaitWhilePaused(const Display& display, Keyboard& keyboard) {
  while (keyboard.paused && !keyboard.break_pending) WaitForQueuedKey(display, keyboard, OnBreak::kStop);
}

void WebBackend::PaceDrawing(const Display& display, Keyboard& keyboard, int duration_ms) {
  Present(display);
  if (duration_ms > 0) emscripten_sleep(static_cast<unsigned>(duration_ms));
  TakeQueuedKeys(keyboard);
}

void WebBackend::Bell() { qv_web_bell(); }

double WebBackend::SecondsSinceMidnight() { return qv_web_seconds_since_midnight(); }

void WebBackend::ShowFinalScreen(const Display& display) {
  Present(display);
  Describe(display);
  qv_web_finished();
}

}  // namespace qv::web
