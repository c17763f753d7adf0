#include "reader/current_screen.h"

#include <cstdio>
#include <string>

#include "machine/display.h"
#include "reader/reader_state.h"
#include "services/machine.h"

namespace qv {
namespace {

// Where the status line prints the page number (row 23, columns 76 and 77).
constexpr std::size_t kPageNumberCell = 22 * kTextColumns + 76;

}  // namespace

ScreenKind CurrentScreenKind() {
  const Display& display = TheDisplay();
  switch (display.screen) {
    case Screen::kVga480: return ScreenKind::kTitle;
    case Screen::kText: return State().quitRequested == 1 ? ScreenKind::kClosing : ScreenKind::kNone;
    case Screen::kEga350: break;
  }
  if (ThePage().currentPage >= 1 && ThePage().currentPage <= kPageCount) return ScreenKind::kPage;
  const std::uint8_t number = display.printed[kPageNumberCell];
  return number >= '0' && number <= '9' ? ScreenKind::kIndex : ScreenKind::kHelp;
}

ScreenName CurrentScreenName() {
  switch (CurrentScreenKind()) {
    case ScreenKind::kTitle: return {"title screen", "title"};
    case ScreenKind::kHelp: return {"help", "help"};
    case ScreenKind::kIndex: return {"index", "index"};
    case ScreenKind::kClosing: return {"closing screen", "closing"};
    case ScreenKind::kNone: return {"", "screen"};
    case ScreenKind::kPage: break;
  }
  const int page = ThePage().currentPage;
  char file[16];
  std::snprintf(file, sizeof file, "page-%02d", page);
  return {"page " + std::to_string(page) + " of " + std::to_string(kPageCount), file};
}

}  // namespace qv
