// The page's words beside the picture, as one JSON object for the page script: which screen
// the reader shows, a heading for it, the keys its wait asks for, and the screen's text region
// by region as it is spoken (screen_words.h). Part of the web entry point: it reads the
// reader's state, which the backend below the reader must not.
//
//   {"screen": "title" | "help" | "index" | "page" | "closing" | "",
//    "page": 9, "section": 3, "pages": 19, "heading": "Page 9 of 19, section 3",
//    "keys": "reading" | "doodle-offer" | "number-grid-offer" | "crossword-offer" |
//            "number-grid" | "crossword",
//    "regions": ["the lines of a region, joined by line ends", ...]}
#pragma once

#include <string>

#include "machine/display.h"

namespace qv::web {

std::string ScreenDescriptionJson(const Display& display);

}  // namespace qv::web
