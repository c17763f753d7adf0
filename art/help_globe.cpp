#include "art/help_globe.h"
// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
void DrawHelpGlobe() {}
}  // namespace qv
