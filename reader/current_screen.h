// Which screen the reader is showing: for the window's title, file names and the web page's
// words about the screen.
#pragma once

#include <cstdint>

#include "machine/screen_name.h"
#include "reader/screen_list.h"

namespace qv {

// Read from the display and the reader's state: the title screen is the 640x480 one; the
// closing screen is the text screen once the reader quits (before the title the text screen is
// a blank start, kNone); on the reading screen, a page while one is shown, or else the index
// (its status line shows numbers) or the help screen (it shows none).
ScreenKind CurrentScreenKind();

// The current screen named as the list of screens names it: "page 9 of 19" / "page-09",
// "index" / "index", ...
ScreenName CurrentScreenName();

// The listed screen the reader is showing (a page's first), or nullptr for none.
const ListedScreen* CurrentListedScreen();

}  // namespace qv
