// The text screen written to a terminal (UTF-8, in colour where wanted), so the closing screen
// stays in the terminal after the window has gone.
#pragma once

#include <cstdint>
#include <string>

#include "machine/display.h"

namespace qv {

enum class TerminalColour : std::uint8_t { kAnsi, kNone };

// What the terminal takes: colours or not (NO_COLOR), and how many columns fit in a row.
struct TerminalShape {
  TerminalColour colour = TerminalColour::kAnsi;
  int columns = kTextColumns;
};

// The shape of the terminal on `fd`: no colours when NO_COLOR is set to anything; its width
// from the terminal itself, else from COLUMNS, else 80.
TerminalShape TerminalShapeOf(int fd);

// The rows of the text screen down to the last one that shows anything; each row up to its
// last visible cell (a character, or with colours a background colour), then a line end (with
// colours, after a reset). Foregrounds 0-15 use the 16 ANSI colours, backgrounds the 8 dark
// ones; blinking cells blink. A terminal narrower than 80 columns gets the columns around the
// screen's words, at most as many as it has, so no row wraps.
std::string TextScreenToAnsi(const Display& display, const TerminalShape& shape = {});

}  // namespace qv
