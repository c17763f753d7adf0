// Pacing of the animations (the title, the doodle), so that a person sees them drawn.
#include "services/machine.h"
#include "services/screen_services.h"

namespace qv {

void PaceDrawing(int duration_ms) { TheBackend().PaceDrawing(TheDisplay(), TheKeyboard(), duration_ms); }

}  // namespace qv
