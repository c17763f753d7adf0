// The machine the reader runs on: the display, keyboard and backend of the attached session
// (services/session.h). Entry points (the program, the snapshot tool, tests) start a session
// before running any routine.
#pragma once

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/keyboard.h"

namespace qv {

Display& TheDisplay();
Keyboard& TheKeyboard();
Backend& TheBackend();

}  // namespace qv
