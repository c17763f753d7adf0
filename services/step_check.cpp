// The check between two steps of the reader: a closed window or a user break ends the
// program, Pause halts it until pressed again.
#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "services/services_state.h"

namespace qv {

void CheckBetweenSteps() {
  Display& display = TheDisplay();
  Keyboard& keyboard = TheKeyboard();
  Backend& backend = TheBackend();
  backend.Step(display, keyboard);
  for (;;) {
    if (keyboard.close_requested()) throw ReaderStop{ReaderStop::Kind::kExited, 0};
    if (keyboard.TakeBreak()) {  // the buffer is emptied with it
      PrintCharacters("*Break*");
      PrintLineEnd();
      backend.ShowFinalScreen(display);
      throw ReaderStop{ReaderStop::Kind::kExited, kBreakExitCode};
    }
    if (!keyboard.paused()) return;
    backend.WaitWhilePaused(display, keyboard);
  }
}

}  // namespace qv
