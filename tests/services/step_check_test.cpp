/*
 * Tests for the check made at each service call. A Break key ends the reader with a ReaderStop
 * carrying kBreakExitCode, after printing "*Break*" at the cursor followed by a line end. A closed
 * window ends it with exit code 0, and a Pause halts it until the next pause. Each service call
 * counts as one step on the headless backend.
 */
#include <gtest/gtest.h>

#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "services_fixture.h"

namespace qv::test {
namespace {

using StepCheckTest = ServicesTest;

// Runs `step` and returns the exit code of the ReaderStop it throws (-1 if none).
template <typename Step>
int ExitCodeOf(Step step) {
  try {
    step();
  } catch (const ReaderStop& stop) {
    // A stop must be an exit, not some other kind of stop.
    EXPECT_EQ(stop.kind, ReaderStop::Kind::kExited);
    return stop.exit_code;
  }
  return -1;
}

// The 'k' queued before Break is discarded along with it. The message appears where the cursor
// was, and exactly one final screen is shown.
TEST_F(StepCheckTest, BreakPrintsAtTheCursorAndEnds) {
  SetScreenMode(Screen::kEga350);
  SetTextCursor(10, 5);
  TheKeyboard().Press(KeyPress::Character('k'));
  TheKeyboard().Press(KeyPress::Break());
  // The stop comes before PrintText prints, so "never" does not appear and the eighth cell stays
  // '.'.
  EXPECT_EQ(ExitCodeOf([] { PrintText("never"); }), kBreakExitCode);
  EXPECT_EQ(PrintedAt(10, 5, 8), "*Break*.");
  EXPECT_EQ(Services().row, 11);  // a line end follows the message
  EXPECT_FALSE(TheKeyboard().HasKey());
  EXPECT_EQ(backend().final_screens(), 1);
}

TEST_F(StepCheckTest, BreakDuringAWaitActsWhenTheWaitEnds) {
  struct Case {
    const char* name;
    void (*wait)();
  };
  const Case cases[] = {
      {"ReadKey", [] { ReadKey(); }},
      {"WaitKeyPress", [] { WaitKeyPress(); }},
      {"ReadEntry", [] { ReadEntry(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The script queues Break and then 'x'. The wait ends first, and then Break acts, printing at
    // row 1, column 1 of the fresh text screen.
    session.Start("{Break}x");
    EXPECT_EQ(ExitCodeOf(c.wait), kBreakExitCode);
    EXPECT_EQ(PrintedAt(1, 1, 7), "*Break*");
  }
}

TEST_F(StepCheckTest, ClosedWindowEndsWithZero) {
  Type("{Close}");
  EXPECT_EQ(ExitCodeOf([] { ReadKey(); }), 0);
  EXPECT_EQ(backend().final_screens(), 0);
}

// The pause halts the reader once (one paused wait), and the text is still printed once the pause
// is released.
TEST_F(StepCheckTest, PauseHaltsUntilReleased) {
  Type("{Pause}");  // pressed again while the reader is halted
  TheKeyboard().Press(KeyPress::Pause());
  PrintText("a");
  EXPECT_EQ(backend().paused_waits(), 1);
  EXPECT_EQ(TheDisplay().cells[0].character, 'a');
}

// Four calls to different services each add exactly one step.
TEST_F(StepCheckTest, EveryServiceCallIsAStep) {
  const int before = backend().steps();
  PrintText("a");
  GetTextCursor();
  ClearScreen();
  AtFileEnd();
  EXPECT_EQ(backend().steps() - before, 4);
}

}  // namespace
}  // namespace qv::test
