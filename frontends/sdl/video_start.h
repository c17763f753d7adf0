// Starts SDL's video for the window: the hints the reader wants, UTF-8 for the title whatever
// the locale, and a display someone can see, or why there is none in a user's words.
#pragma once

#include <string>

namespace qv::sdl {

// Starts SDL's video and events under `app_name`; false with `error` set (in words a user
// knows) when there is no display to open a window on.
bool StartVideo(const char* app_name, std::string& error);

}  // namespace qv::sdl
