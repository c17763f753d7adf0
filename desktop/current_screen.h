// Which screen the reader is showing, named for the window's title and for file names.
#pragma once

#include "platform/screen_name.h"

namespace qv {

// Read from the display and the reader's state: the title screen is the 640x480 one; the
// closing screen is the text screen once the reader quits (before the title the text screen is
// a blank start without a name); on the reading screen, the page shown or, while no page is,
// the index (its status line shows numbers) or the help screen (it shows none).
ScreenName CurrentScreenName();

}  // namespace qv
