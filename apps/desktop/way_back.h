// The way back to a screen after the reader has started over (the live preview's reload): the
// keys a reader would press from the title, chosen one at a time by what the screen shows.
#pragma once

#include <optional>

#include "machine/keyboard.h"
#include "reader/current_screen.h"

namespace qv {

struct ScreenPlace {
  ScreenKind kind = ScreenKind::kNone;
  int page = 0;  // for kPage
  bool operator==(const ScreenPlace&) const = default;
};

// The reader's place now (CurrentScreenKind and the page shown).
ScreenPlace CurrentPlace();

// The next key from `now` towards `target`, or nothing when it is there or cannot be reached by
// turning pages (the title and the closing screen, a puzzle being played): past the title and
// the help to the index, "A" for the editorial, then "+" or "-" the shorter way round. A page
// that waits at an offer (the doodle, a puzzle) passes it with the same key.
std::optional<KeyPress> NextKeyBack(ScreenPlace now, ScreenPlace target, int page_count);

}  // namespace qv
