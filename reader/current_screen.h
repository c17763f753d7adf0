// Which screen the reader is showing: for the window's title, file names and the web page's
// words about the screen.
#pragma once

#include <cstdint>

#include "machine/screen_name.h"

namespace qv {

enum class ScreenKind : std::uint8_t { kNone, kTitle, kHelp, kIndex, kPage, kClosing };

// Read from the display and the reader's state: the title screen is the 640x480 one; the
// closing screen is the text screen once the reader quits (before the title the text screen is
// a blank start, kNone); on the reading screen, a page while one is shown, or else the index
// (its status line shows numbers) or the help screen (it shows none).
ScreenKind CurrentScreenKind();

// The current screen named: "page 9 of 19" / "page-09", "index" / "index", ...
ScreenName CurrentScreenName();

}  // namespace qv
