#include "numbergrid/number_grid.h"
// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
void NumberGridPage() {}
void ResetNumberGridState() {}
}  // namespace qv
