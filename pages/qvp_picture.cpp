#include "pages/qvp_picture.h"
// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
void DrawQvpPicture() {}
}  // namespace qv
