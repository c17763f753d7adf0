// The text screen written to a terminal in colour (UTF-8 with ANSI colour codes), so the
// closing screen stays in the terminal after the window has gone.
#pragma once

#include <string>

#include "platform/display.h"

namespace qv {

// The rows of the text screen down to the last one that shows anything; each row up to its
// last visible cell (a character or a background colour), then reset and a line end.
// Foregrounds 0-15 use the 16 ANSI colours, backgrounds the 8 dark ones; blinking cells blink.
std::string TextScreenToAnsi(const Display& display);

}  // namespace qv
