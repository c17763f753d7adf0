// What the reader is showing, in words for the window's title and for file names.
#pragma once

#include <string>

namespace qv {

struct ScreenName {
  std::string words;  // "page 9 of 19", "index", "help", "title screen", "closing screen"; "" for none
  std::string file;   // "page-09", "index", "help", "title", "closing"; "screen" for none
  bool operator==(const ScreenName&) const = default;
};

// Read from the display and the reader's state: the title screen is the 640x480 one; the
// closing screen is the text screen once the reader quits (before the title the text screen is
// a blank start without a name); on the reading screen, the page shown or, while no page is,
// the index (its status line shows numbers) or the help screen (it shows none).
ScreenName CurrentScreenName();

}  // namespace qv
