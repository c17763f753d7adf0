// The reader in a desktop window (SDL2): shows the display, takes the keyboard, sounds the bell.
// The backend takes the window's events and keeps the seam's waits; each other job is a part of
// its own: presenting (window_presenter.h), the window's place and full screen
// (window_placement.h), the title (title_bar.h), the bell (window_bell.h), the ends from outside
// (outside_ends.h), what only X tells (x11_window.h), the window's own keys (window_keys.cpp) and
// another issue opened in the window (issue_opening.cpp, posted_issues.h).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontends/key_feed.h"
#include "frontends/pace_deadlines.h"
#include "frontends/sdl/outside_ends.h"
#include "frontends/sdl/title_bar.h"
#include "frontends/sdl/window_bell.h"
#include "frontends/sdl/window_placement.h"
#include "frontends/sdl/window_presenter.h"
#include "frontends/window/window_settings.h"
#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "machine/screen_name.h"
#include "screen_out/shown_image.h"

namespace qv::sdl {

// How the window starts, and what it is told of the reader it shows.
struct WindowOptions {
  WindowSettings kept;      // the window as it was left last time (none the first time)
  bool fullscreen = false;  // start full screen whatever was kept (--fullscreen)
  RgbImage icon;            // the window's icon; none when empty
  // The title bar's first words: the issue shown ("The Quorvane, January 9, 1995").
  std::string issue_name = "The Quorvane";
  // Called when an issue is to be opened in the window (a file dropped on it, or PostOpen):
  // empty when the issue is ready to be shown, and the reader then ends as at a close, with
  // TakeReopen() true; else the problem, which the title shows until an issue opens.
  std::function<std::string(const std::string& path)> open_issue;
  // Names the screen shown, for the title ("The Quorvane — page 9 of 19") and screenshots.
  std::function<ScreenName()> screen_name;
  // Called when the display is taken away from outside (the window killed, the display gone),
  // just before the program ends with the exit code a close has then (ClosingExitCode).
  void (*last_words)() = nullptr;
};

class SdlBackend final : public Backend {
 public:
  // Opens the window: where it was left if that is still on a display, else the largest 4:3
  // window that fits; nullptr with `error` set (in words a user knows) when there is no
  // display to open it on.
  static std::unique_ptr<SdlBackend> Create(const WindowOptions& options, std::string& error);
  static std::unique_ptr<SdlBackend> Create(std::string& error) { return Create(WindowOptions{}, error); }
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Called between any two steps of the reader, thousands of times a second while it draws.
  // Takes the window's events at most every few milliseconds and presents the display at most
  // about 60 times a second when it changed, so a person sees pictures being drawn. Never blocks.
  void Step(const Display& display, Keyboard& keyboard) override;

  // Called when the reader needs a key. Presents the display first, then sleeps in
  // SDL_WaitEvent (waking only for events, key repeat or blinking) until a key has been
  // pressed since the call began, Pause is pressed or the window is closed. A break typed
  // meanwhile is flagged and acts when the wait has ended.
  void WaitForKey(const Display& display, Keyboard& keyboard) override;

  // Called by PollKey with an empty buffer: takes pending events without waiting.
  void Poll(const Display& display, Keyboard& keyboard) override;

  // Called while keyboard.paused is set: presents, shows "paused" in the title and sleeps
  // until Pause is pressed again, or a break or close arrives.
  void WaitWhilePaused(const Display& display, Keyboard& keyboard) override;

  // Called by animations: presents the display if it changed, then sleeps, taking events, until
  // the pause's deadline (the last pause's deadline plus `duration_ms`, see PaceDeadlines);
  // returns early on a break or close so that the reader can act on it.
  void PaceDrawing(const Display& display, Keyboard& keyboard, int duration_ms) override;

  // A short, soft tone, queued without blocking. The sound device is opened for the tone and
  // closed once it has played, so an idle reader keeps no audio thread; where no device opens
  // the bell stays silent, and the sound libraries' complaints are kept off the terminal.
  void Bell() override;

  double SecondsSinceMidnight() override;

  // The window as it is now, to keep for the next run: its place when not full screen (the
  // last one it had), and whether it is full screen.
  WindowSettings CurrentSettings() const;

  // The exit code the program ends with when the window is closed now: 0, or the break's 130
  // once a break has been typed (it always ends the reader, with "*Break*").
  int ClosingExitCode() const;

  // Asks the window to open the issue at `path` as if it were dropped on it; from any thread
  // (the live preview's watch), waking a wait.
  static void PostOpen(const std::string& path);

  // Whether the reader ended because an issue was opened (and taken: false the next time).
  bool TakeReopen();

  // For the next reader session on this window: the issue's name for the title, no problem
  // shown, and at each of the reader's waits for a key the key `way_back` gives pressed (to bring
  // it back to the screen it was on), as a person would type it, until it gives none; the
  // animations on the way are drawn whole without their pauses.
  void StartOver(std::string issue_name, std::function<std::optional<KeyPress>()> way_back = {});

  // The text of the window's title now.
  std::string Title() const;

  // The file the last screenshot went to; empty when none was saved.
  const std::string& last_screenshot() const { return last_screenshot_; }

  // How often the waits have woken so far: once for each event taken while asleep and each
  // timer that fell due (key repeat, blink, the bell's end). An idle reader wakes for neither.
  std::uint64_t wakeups() const { return wakeups_; }

  // Called once when the program has ended (not after a window close). Presents the display;
  // when standard output is a terminal, writes a text screen there (in colour unless NO_COLOR
  // is set, cut to the terminal's width so no row wraps); then keeps the
  // window showing it until a key is pressed or the window is closed. The key that ended the
  // reader, if still held, does not repeat into it.
  void ShowFinalScreen(const Display& display) override;

 private:
  SdlBackend() = default;

  // Takes every event waiting, each in turn, then what falls due (key repeat, the bell's end).
  void TakeEvents(Keyboard& keyboard);
  void HandleEvent(const SDL_Event& event, Keyboard& keyboard);
  void HandleWindowEvent(const SDL_WindowEvent& event, Keyboard& keyboard);
  // Sleeps until an event arrives or the next key repeat or blink is due, then handles it.
  void Sleep(Keyboard& keyboard, std::optional<std::uint64_t> until_ms = std::nullopt);
  std::optional<std::uint64_t> NextWake_ms(std::optional<std::uint64_t> until_ms) const;
  void PresentIfNeeded(const Display& display);
  // Presents, and shows the window with its first picture.
  void Present(const Display& display);
  void ToggleFullscreen();
  // The window's own keys: full screen, screenshot, copy text.
  void TakeWindowKeys();
  void SaveScreenshot();
  void CopyText();
  void SetPaused(bool paused);
  // A dropped or posted issue: opened through the window's options, else its problem shown.
  void OpenIssue(const std::string& path, Keyboard& keyboard);

  SDL_Window* window_ = nullptr;
  WindowPresenter presenter_;
  WindowPlacement placement_;
  TitleBar title_;
  WindowBell bell_;
  TerminationSignals signals_;

  std::uint64_t last_pump_ms_ = 0;
  PaceDeadlines pace_;
  KeyFeed keys_;
  bool break_typed_ = false;   // a break reached the reader's keyboard
  Keyboard final_keyboard_;     // the last screen's, after the reader has ended
  std::uint64_t wakeups_ = 0;
  const Display* display_ = nullptr;  // what the reader shows, for screenshots and copies
  std::function<std::string(const std::string&)> open_issue_;
  bool reopen_ = false;  // the reader was ended to show another issue
  std::function<std::optional<KeyPress>()> way_back_;  // asked at each wait for a key
  std::string last_screenshot_;
  bool text_copied_ = false;  // to the clipboard, during this run
  bool window_destroyed_ = false;  // from outside: nothing more is shown
};

}  // namespace qv::sdl
