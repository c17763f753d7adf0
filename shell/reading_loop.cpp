// The only main loop: one key at a time turns into a page change, the index, or quitting.
#include "shell/reader_state.h"

namespace qv {

void RunReadingLoop() {
  ReaderState& state = State();
  while (state.quitRequested == 0) {
    const Key key = ReadKey();
    state.lastKey = key;
    state.lastKeySet = true;
    switch (key) {
      case '?':
      case '/':
        ShowIndexPage();
        if (state.quitRequested == 0) DispatchPage();
        break;
      case '+':
        state.currentPage = static_cast<std::int16_t>(state.currentPage + 1);
        if (state.currentPage > kPageCount) state.currentPage = 1;
        DispatchPage();
        break;
      case '-':
        state.currentPage = static_cast<std::int16_t>(state.currentPage - 1);
        if (state.currentPage < 1) state.currentPage = kPageCount;
        DispatchPage();
        break;
      case kEscapeKey:
        state.quitRequested = 1;
        break;
      default:
        break;  // the page stays as it is
    }
  }
}

}  // namespace qv
