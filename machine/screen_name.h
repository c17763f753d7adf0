// What the reader is showing, in words for a window's title and for file names. The reader's
// side says which screen it is (reader/current_screen.h); a backend shows the words.
#pragma once

#include <string>

namespace qv {

struct ScreenName {
  std::string words;  // "page 9 of 19", "index", "help", "title screen", "closing screen"; "" for none
  std::string file;   // "page-09", "index", "help", "title", "closing"; "screen" for none
  bool operator==(const ScreenName&) const = default;
};

}  // namespace qv
