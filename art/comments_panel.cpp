#include "art/comments_panel.h"
// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
void DrawCommentsCircles() {}
}  // namespace qv
