// A browser's key events in the terms of the one key translation (frontends/key_translation.h):
// the web page passes each KeyboardEvent's `key`, `code`, modifiers and repeat flag on as they
// are, and the reader in the page translates them as the window does. Pure, so it is tested
// natively as well.
#pragma once

#include <string>
#include <string_view>

#include "frontends/key_translation.h"

namespace qv {

struct BrowserKeyDown {
  KeyDown down;
  std::string text;  // the character the key typed (UTF-8), "" for a key without one
};

// `key` is the key's meaning on the layout ("a", "+", "ArrowUp", "F5", "Dead", ...), `code`
// its place on the keyboard ("KeyA", "Numpad8", ...), `modifiers` KeyModifier bits.
BrowserKeyDown TranslateBrowserKeyDown(std::string_view key, std::string_view code, std::uint8_t modifiers,
                                       bool repeat);
// The physical key of a `code`, the same for its press and its release; 0 for "" (a key of the
// page's own key bar, which does not repeat).
PhysicalKey BrowserPhysicalKey(std::string_view code);

}  // namespace qv
