// The seam between the reader and the machine it runs on. The reader draws into a Display and
// reads keys from a Keyboard; a backend shows the one and fills the other.
//
// | method          | called by                                   | must                                              |
// |-----------------|---------------------------------------------|---------------------------------------------------|
// | Step            | every service call (the break check)         | take pending events into the keyboard, show a     |
// |                 |                                             | frame if one is due; never block                  |
// | WaitForKey      | ReadKey with an empty buffer, WaitKeyPress   | show the display and sleep until the KeyWait made |
// |                 |                                             | at the call is over (a key pressed, Pause, close);|
// |                 |                                             | a break waits for the key, as it did on the PC    |
// | Poll            | PollKey with an empty buffer                 | take pending events; never block (headless: press |
// |                 |                                             | the next key, as if typed meanwhile)              |
// | WaitWhilePaused | the break check while keyboard.paused()      | sleep until Pause is pressed again (or break/close)|
// | PaceDrawing     | animations (title, doodle) between steps     | show the display, then let ms pass (headless: no) |
// | Bell            | printing code 7, a key into a full buffer    | sound a short tone, without blocking              |
// | SecondsSinceMidnight | ReseedFromClock                         | the time of day                                   |
// | ShowFinalScreen | the end of the program (closing screen/break)| keep showing the display until a key or close     |
//
// Every key reaches the keyboard through Keyboard::Press, which keeps the buffer's rules; no
// backend writes the buffer itself. No wait polls: each sleeps until an event arrives or a
// timer it needs (key repeat, text blink, the bell's end) falls due.
//
// A backend that cannot go on (a headless script used up) throws ReaderStop from the wait.
#pragma once

namespace qv {

struct Display;
class Keyboard;

// Why the reader stopped running; thrown by the break check, the window close and a used-up
// key script, caught only by the program's entry points (main, the snapshot tool, tests).
struct ReaderStop {
  enum class Kind { kExited, kScriptUsedUp };
  Kind kind = Kind::kExited;
  int exit_code = 0;
};

inline constexpr int kBreakExitCode = 130;  // as a shell reports an interrupted program

class Backend {
 public:
  virtual ~Backend() = default;
  // Between two steps of the reader. Cheap; never blocks.
  virtual void Step(const Display& display, Keyboard& keyboard) = 0;
  // The reader needs a key press. Returns once a key has been pressed since the call (or Pause,
  // or the window closed: KeyWait); a break pressed meanwhile is flagged and acts when the wait
  // has ended, not before.
  virtual void WaitForKey(const Display& display, Keyboard& keyboard) = 0;
  // PollKey found the buffer empty: take in what has arrived (headless: press the next key).
  virtual void Poll(const Display& display, Keyboard& keyboard) = 0;
  // keyboard.paused() holds: block until it no longer does (or a break or close arrives).
  virtual void WaitWhilePaused(const Display& display, Keyboard& keyboard) = 0;
  // Deliberate pacing of an animation so that a person sees it drawn.
  virtual void PaceDrawing(const Display& display, Keyboard& keyboard, int duration_ms) = 0;
  virtual void Bell() = 0;
  virtual double SecondsSinceMidnight() = 0;
  // The program has ended with `display` showing its last screen.
  virtual void ShowFinalScreen(const Display& display) = 0;
};

}  // namespace qv
