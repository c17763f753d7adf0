// The machine the reader runs on: the display, keyboard and backend of the attached session
// (services/session.h). Entry points (the program, the snapshot tool, tests) start a session
// before running any routine.
#pragma once

#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "services/attached_session.h"

namespace qv {

inline Display& TheDisplay() { return *session_detail::Attached().display; }
inline Keyboard& TheKeyboard() { return *session_detail::Attached().keyboard; }
inline Backend& TheBackend() { return *session_detail::Attached().backend; }

}  // namespace qv
