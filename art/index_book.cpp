#include "art/index_book.h"
// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
void DrawIndexBook() {}
}  // namespace qv
