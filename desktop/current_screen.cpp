#include "desktop/current_screen.h"

#include <cstdio>

#include "shell/machine.h"
#include "shell/reader_state.h"

namespace qv {
namespace {

// Where the status line prints the page number (row 23, columns 76 and 77).
constexpr std::size_t kPageNumberCell = 22 * kTextColumns + 76;

}  // namespace

ScreenName CurrentScreenName() {
  const Display& display = TheDisplay();
  switch (display.screen) {
    case Screen::kVga480: return {"title screen", "title"};
    case Screen::kText:
      // The text screen before the title is only a blank start.
      if (State().quitRequested == 1) return {"closing screen", "closing"};
      return {"", "screen"};
    case Screen::kEga350: break;
  }
  const int page = State().currentPage;
  if (page >= 1 && page <= kPageCount) {
    char file[16];
    std::snprintf(file, sizeof file, "page-%02d", page);
    return {"page " + std::to_string(page) + " of " + std::to_string(kPageCount), file};
  }
  const std::uint8_t number = display.printed[kPageNumberCell];
  if (number >= '0' && number <= '9') return {"index", "index"};
  return {"help", "help"};
}

}  // namespace qv
