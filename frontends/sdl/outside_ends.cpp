/*
 * Turns SIGINT, SIGTERM and SIGHUP into SDL events, and ends the program quietly when the display
 * connection is cut. Block must run before other threads start so they inherit the mask.
 * StartEvents then runs a detached thread that sigwaits and pushes an event carrying the signal
 * number. A cut connection calls a plain function, so its callback and exit code live in
 * file-level globals.
 */
#include "frontends/sdl/outside_ends.h"

#include <thread>

#include "frontends/sdl/x11_window.h"
#include "machine/keyboard.h"

namespace qv::sdl {
namespace {

// Xlib's end of a cut connection calls a plain function: what it is to do is kept here.
void (*g_last_words)() = nullptr;
int g_closing_exit_code = 0;

int EndFromOutside() {
  if (g_last_words != nullptr) g_last_words();
  return g_closing_exit_code;
}

}  // namespace

void TerminationSignals::Block() {
  sigemptyset(&signals_);
  sigaddset(&signals_, SIGINT);
  sigaddset(&signals_, SIGTERM);
  sigaddset(&signals_, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
}

void TerminationSignals::StartEvents() {
  event_type_ = SDL_RegisterEvents(1);
  const Uint32 event_type = event_type_;
  // Copies of the set and the event type are captured, so the detached thread never touches this
  // object.
  std::thread([signals = signals_, event_type] {
    for (;;) {
      int signal_number = 0;
      // A failing sigwait ends the thread; no later signal becomes an event.
      if (sigwait(&signals, &signal_number) != 0) return;
      SDL_Event event{};
      event.type = event_type;
      event.user.code = signal_number;
      SDL_PushEvent(&event);
    }
  }).detach();
}

bool TerminationSignals::Take(const SDL_Event& event, Keyboard& keyboard) const {
  if (event.type != event_type_) return false;
  // Only SIGINT is a break; SIGTERM and SIGHUP both become a close.
  if (event.user.code == SIGINT) keyboard.Press(KeyPress::Break());
  else keyboard.RequestClose();
  return true;
}

void EndQuietlyWhenCut(SDL_Window* window, void (*last_words)()) {
  g_last_words = last_words;
  g_closing_exit_code = 0;
  EndQuietlyFromOutside(window, EndFromOutside);
}

int ClosingExitCode() { return g_closing_exit_code; }

void SetClosingExitCode(int exit_code) { g_closing_exit_code = exit_code; }

}  // namespace qv::sdl
