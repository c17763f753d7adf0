/*
 * Keeps the reader's state in the session; resetting also clears the page shown.
 */
#include "reader/reader_state.h"

#include "services/session.h"

namespace qv {

ReaderState& State() { return TheSession().Get<ReaderState>(); }

void ResetReaderState() {
  State() = ReaderState{};
  ThePage() = PageState{};
}

}  // namespace qv
