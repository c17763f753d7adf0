// The reader in a web page: the display is shown on a canvas, keys come from the page's
// keyboard handler and its on-screen key bar, the bell is a WebAudio tone.
//
// The page's script (site/quorvane_page.js) queues the browser's key events as they are (their
// `key`, `code` and modifiers); the reader translates them as the window does and repeats a
// held key as a PC does. Only the waits give control back to the browser. Nothing runs while
// the reader waits for a key, except to type a held key's repeat.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frontends/key_feed.h"
#include "frontends/pace_deadlines.h"
#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "screen_out/shown_image.h"

namespace qv::web {

class WebBackend final : public Backend {
 public:
  // The page's words about a screen (apps/browser/screen_description.h), from the entry point,
  // which sees the reader's state. The page gets them at every wait for a key whose screen has
  // changed; a run of the reader that sets them starts afresh, so its first screen is always sent.
  using ScreenDescriber = std::string (*)(const Display& display);
  void DescribeScreensWith(ScreenDescriber describe) {
    describe_ = describe;
    described_.clear();
  }

  // Called between any two steps of the reader. Takes the key events the page has queued into
  // the keyboard (so a break typed during drawing is seen); never yields to the browser.
  void Step(const Display& display, Keyboard& keyboard) override;

  // Called when the reader needs a key. Shows the display and its text, then yields to the
  // browser until a key has been pressed since the call (or Pause); a break typed meanwhile
  // acts when the wait ends.
  void WaitForKey(const Display& display, Keyboard& keyboard) override;

  // Called by PollKey with an empty buffer: takes the queued key events; never yields.
  void Poll(const Display& display, Keyboard& keyboard) override;

  // Called while keyboard.paused is set: yields until Pause is pressed again or a break.
  void WaitWhilePaused(const Display& display, Keyboard& keyboard) override;

  // Called by animations: shows the display if it changed and gives the browser its turn until
  // the pause's deadline (the last pause's deadline plus `duration_ms`, see PaceDeadlines).
  void PaceDrawing(const Display& display, Keyboard& keyboard, int duration_ms) override;

  void Bell() override;
  double SecondsSinceMidnight() override;

  // Called once at the end: shows the last screen; the page keeps it.
  void ShowFinalScreen(const Display& display) override;

 private:
  void Present(const Display& display);
  // Sends the page the words about the screen when they have changed.
  void Describe(const Display& display);
  // Takes every key event the page has queued, each in turn, then a repeat that fell due. While
  // the reader draws, the browser reports no events at all, not even the release of a key
  // pressed just before: a repeat then waits until the reader has given the browser a turn.
  void TakeEvents(Keyboard& keyboard, KeyFeed::DueRepeat due = KeyFeed::DueRepeat::kType);
  // Shows the display and its words, then yields to the browser until `done`, waking for each
  // event the page queues and when the held key's next repeat falls due.
  void Sleep(const Display& display, Keyboard& keyboard, const std::function<bool()>& done);

  KeyFeed keys_;
  PaceDeadlines pace_;
  ScreenDescriber describe_ = nullptr;
  std::string described_;
  // The picture the page shows, shared with it in place: the page keeps a view of this memory
  // (the backend lives as long as the page's program).
  std::vector<std::uint32_t> rgba_;
  AttributeImage text_screen_;  // the text screen drawn as pixels, when it is shown
  std::uint64_t shown_generation_ = ~std::uint64_t{0};
  Screen shown_screen_ = Screen::kText;
};

}  // namespace qv::web
