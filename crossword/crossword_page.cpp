#include "crossword/crossword_page.h"
// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
void CrosswordPage() {}
void ResetCrosswordState() {}
}  // namespace qv
