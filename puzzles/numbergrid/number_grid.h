// Page 6: the KalkoPUZZLE number grid.
#pragma once

namespace qv {

void NumberGridPage();
// Program start: no answers, nothing selected.
void ResetNumberGridState();

}  // namespace qv
