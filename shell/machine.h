// The machine the reader runs on: one display, one keyboard, one backend. Entry points
// (the program, the snapshot tool, tests) start a session before running any routine.
#pragma once

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/keyboard.h"

namespace qv {

Display& TheDisplay();
Keyboard& TheKeyboard();
Backend& TheBackend();

// Puts every piece of run state back to program start (display in text mode, empty keyboard,
// graphics state, text services, reader state, puzzle state) and attaches `backend`.
void StartSession(Backend& backend);

}  // namespace qv
