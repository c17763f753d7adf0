// What only the X window system can tell of the window, and the ends it can bring about from
// outside. Where the window is not on X (Wayland, the dummy driver) each of these does nothing
// and answers "not known".
#pragma once

#include <SDL.h>

#include <optional>

#include "frontends/window/view_layout.h"

namespace qv::sdl {

// The window's place and size as the X server has them now (SDL's own idea may be stale: it
// believes a full screen it asked for even where no window manager carried it out).
std::optional<PixelRect> RealWindowPlace(SDL_Window* window);

// Whether a window manager runs on the window's display (one that says so, as every one that
// can make a window full screen does); nullopt where the window is not on X.
std::optional<bool> HasWindowManager(SDL_Window* window);

// Errors about an X window the program's window had, once it is gone, are passed over from now
// on (Xlib would end the program with exit code 1 for them). Called before SDL opens the display.
void PassOverErrorsAboutFormerWindows();

// From now on, an end brought about from outside is quiet and clean: a connection to the display
// that is cut (the window killed, the display gone) calls `last_words` and ends the program with
// the exit code it returns (that of closing the window then), without Xlib's message.
void EndQuietlyFromOutside(SDL_Window* window, int (*last_words)());

// Destroys the window, first forgetting it here, so that no later X error asks SDL about a window
// that is gone.
void DestroyWindow(SDL_Window* window);

// Asks the clipboard manager, where one runs, to keep the clipboard's text once the program is
// gone (the desktops' convention: SAVE_TARGETS converted on the CLIPBOARD_MANAGER selection). It
// takes SDL's events meanwhile, which answers the manager's requests for the text, and waits at
// most `timeout_ms`. Whether a manager said it kept the text.
bool HandClipboardToManager(SDL_Window* window, int timeout_ms);

// Whether `event` (an SDL_SYSWMEVENT) says that the window was destroyed from outside.
bool WindowDestroyed(const SDL_Event& event, SDL_Window* window);

}  // namespace qv::sdl
