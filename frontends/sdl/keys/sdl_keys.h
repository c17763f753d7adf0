// The window's key events in the terms of the one key translation (frontends/key_translation.h).
// Pure: it needs SDL's key code values only, no window, so it is tested on its own.
#pragma once

#include <SDL_keyboard.h>

#include "frontends/key_translation.h"

namespace qv::sdl {

// The key event of SDL's key symbol, physical key, modifiers and repeat flag. The keypad
// follows NumLock: without it its keys move the cursor; with it they type their digits as text.
KeyDown SdlKeyDown(const SDL_Keysym& keysym, bool repeat);

}  // namespace qv::sdl
