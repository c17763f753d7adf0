// Ends brought about from outside the window. SIGINT (Ctrl+C in the launching terminal) is a
// user break; SIGTERM, and SIGHUP (the terminal it was started from closed), a request to close,
// so the window's place is kept. A connection to the display that is cut (the window killed, the
// display gone) ends the program quietly, with the exit code a close has then.
#pragma once

#include <SDL.h>
#include <signal.h>

#include <cstdint>

#include "machine/keyboard.h"

namespace qv::sdl {

// The termination signals as SDL events. A thread of its own takes them with sigwait and posts
// an event, which also wakes a wait in SDL_WaitEvent (a signal handler could not: the wait would
// just go on after it).
class TerminationSignals {
 public:
  // Blocks the signals in the calling thread: before SDL starts threads, so all inherit it.
  void Block();
  // Starts the thread that posts an event for each signal (SDL's events are running).
  void StartEvents();
  // Whether `event` is a signal's; if so, it is passed to `keyboard` as a break or a close.
  bool Take(const SDL_Event& event, Keyboard& keyboard) const;

 private:
  sigset_t signals_{};
  Uint32 event_type_ = static_cast<Uint32>(-1);
};

// From now on a cut connection to the display calls `last_words` (when given) and ends the
// program with ClosingExitCode().
void EndQuietlyWhenCut(SDL_Window* window, void (*last_words)());
// The exit code the program ends with when the window is closed (or cut) now: 0, or the break's
// 130 once a break has been typed.
int ClosingExitCode();
void SetClosingExitCode(int exit_code);

}  // namespace qv::sdl
