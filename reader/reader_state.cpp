#include "reader/reader_state.h"

namespace qv {

ReaderState& State() {
  static ReaderState state;
  return state;
}

void ResetReaderState() {
  State() = ReaderState{};
  ThePage() = PageState{};
}

}  // namespace qv
