/*
 * Names the shown screen from the display mode, the quit flag, the current page and the printed
 * status line, then finds that kind in the screen list.
 */
#include "reader/current_screen.h"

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
  // The index and help screens both have currentPage 0, so a digit at the status line's
  // page-number cell is what tells the index apart.
  if (ThePage().currentPage >= 1 && ThePage().currentPage <= kPageCount) return ScreenKind::kPage;
  const std::uint8_t number = display.printed[kPageNumberCell];
  return number >= '0' && number <= '9' ? ScreenKind::kIndex : ScreenKind::kHelp;
}

const ListedScreen* CurrentListedScreen() {
  const ScreenKind kind = CurrentScreenKind();
  if (kind == ScreenKind::kNone) return nullptr;
  // Only pages match on their number; every other kind is looked up with page 0.
  return FirstListedScreen(kind, kind == ScreenKind::kPage ? ThePage().currentPage : 0);
}

ScreenName CurrentScreenName() {
  const ListedScreen* screen = CurrentListedScreen();
  // No listed screen gives empty title words and the plain name "screen".
  if (screen == nullptr) return {"", "screen"};
  return {std::string(screen->says), std::string(screen->name)};
}

}  // namespace qv
