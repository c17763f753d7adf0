// The display, keyboard and backend of the attached session.
#include "services/machine.h"

#include "services/session.h"

namespace qv {

Display& TheDisplay() { return TheSession().display(); }
Keyboard& TheKeyboard() { return TheSession().keyboard(); }
Backend& TheBackend() { return TheSession().backend(); }

}  // namespace qv
