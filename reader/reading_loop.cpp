// The only main loop: one key at a time turns into a page change, the index, or quitting.
#include "reader/reader_routines.h"
#include "reader/reader_state.h"

namespace qv {

void RunReadingLoop() {
  ReaderState& state = State();
  PageState& page = ThePage();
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
        page.currentPage = static_cast<std::int16_t>(page.currentPage + 1);
        DispatchPage();  // wraps 20 round to 1
        break;
      case '-':
        page.currentPage = static_cast<std::int16_t>(page.currentPage - 1);
        DispatchPage();  // wraps 0 round to 19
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
