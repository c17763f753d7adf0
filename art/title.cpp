#include "art/title.h"
// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
void DrawTitleSequence() {}
void DrawLeafEmblem(int, int, int) {}
}  // namespace qv
