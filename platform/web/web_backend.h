// The reader in a web page: the display is shown on a canvas, keys come from the page's
// keyboard handler and its on-screen key bar, the bell is a WebAudio tone.
//
// The page's script (site/quorvane_page.js) keeps a queue of key codes. Only two places give
// control back to the browser: the wait for a key and the pause of paced drawing. Nothing runs
// while the reader waits for a key.
#pragma once

#include <string>

#include "platform/backend.h"

namespace qv::web {

class WebBackend final : public Backend {
 public:
  // The page's words about a screen (screen_description.h), from the entry point, which sees
  // the reader's state. The page gets them at every wait for a key whose screen has changed;
  // a run of the reader that sets them starts afresh, so its first screen is always sent.
  using ScreenDescriber = std::string (*)(const Display& display);
  void DescribeScreensWith(ScreenDescriber describe) {
    describe_ = describe;
    described_.clear();
  }

  // Called between any two steps of the reader. Moves keys the page has queued into the
  // keyboard (so a break typed during drawing is seen); never yields to the browser.
  void Step(const Display& display, Keyboard& keyboard) override;

  // Called when the reader needs a key. Shows the display and its text, then yields to the
  // browser until the page has queued a key; a break typed meanwhile acts when the wait ends.
  void WaitForKey(const Display& display, Keyboard& keyboard, WaitKind kind) override;

  // Called by PollKey with an empty buffer. The reader polls in a loop that ends only on a
  // key, so this shows the display and yields until a key arrives rather than spin.
  void Poll(const Display& display, Keyboard& keyboard) override;

  // Called while keyboard.paused is set: yields until Pause is pressed again or a break.
  void WaitWhilePaused(const Display& display, Keyboard& keyboard) override;

  // Called by animations: shows the display and lets `duration_ms` pass in the browser.
  void PaceDrawing(const Display& display, Keyboard& keyboard, int duration_ms) override;

  void Bell() override;
  double SecondsSinceMidnight() override;

  // Called once at the end: shows the last screen; the page keeps it.
  void ShowFinalScreen(const Display& display) override;

 private:
  void Present(const Display& display);
  void Describe(const Display& display);
  void TakeQueuedKeys(Keyboard& keyboard);
  // A key wait lets a break wait for the key that ends it; polling and Pause stop on a break.
  enum class OnBreak { kKeepWaiting, kStop };
  void WaitForQueuedKey(const Display& display, Keyboard& keyboard, OnBreak on_break);

  ScreenDescriber describe_ = nullptr;
  std::string described_;
};

}  // namespace qv::web
