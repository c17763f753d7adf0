// The machine the reader runs on: the display, keyboard and backend of the attached session
// (services/session.h). Entry points (the program, the snapshot tool, tests) start a session
// before running any routine.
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

}  // namespace qv
