// The machine the reader runs on: one display, one keyboard, one backend. Entry points
// (the program, the snapshot tool, tests) start a session before running any routine.
#pragma once

#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"

namespace qv {

class Backend;
struct Display;
class Keyboard;

Display& TheDisplay();
Keyboard& TheKeyboard();
Backend& TheBackend();

// Puts the machine and the services back to program start (display in text mode, empty
// keyboard, graphics state, text services, no open file, no page shown) and attaches `backend`.
// The reader's own modules are reset on top of this by StartReaderSession (reader/session.h).
void StartSession(Backend& backend);

}  // namespace qv
