// Pacing of the animations (the title, the doodle), so that a person sees them drawn.
#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "services/machine.h"
#include "services/screen_services.h"

namespace qv {

void PaceDrawing(int duration_ms) { TheBackend().PaceDrawing(TheDisplay(), TheKeyboard(), duration_ms); }

}  // namespace qv
