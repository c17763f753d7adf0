#include "art/doodle.h"
// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
void DoodleOfferPage() {}
void DrawDoodle() {}
}  // namespace qv
