// The text a person reads on the screen, as lines of UTF-8, for screen readers.
#pragma once

#include <string>

#include "platform/display.h"

namespace qv {

// The text screen's cells, or on a graphics screen what the reader printed there: each row
// without its trailing blanks, rows joined by line ends, no empty rows before or after the text.
std::string ScreenText(const Display& display);

}  // namespace qv
