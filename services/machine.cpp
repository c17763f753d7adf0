// The display, keyboard and backend of the attached session.
#include "services/machine.h"

#include "services/session.h"
#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "services/graphics_state.h"
#include "services/page_contract.h"
#include "services/services_state.h"

namespace qv {

Display& TheDisplay() { return TheSession().display(); }
Keyboard& TheKeyboard() { return TheSession().keyboard(); }
Backend& TheBackend() { return TheSession().backend(); }

}  // namespace qv
