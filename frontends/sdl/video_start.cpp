#include "frontends/sdl/video_start.h"

#include <SDL.h>
#include <langinfo.h>

#include <clocale>
#include <string_view>

#include "frontends/sdl/x11_window.h"

namespace qv::sdl {
namespace {

// Why no window could be opened, in a user's words rather than the video drivers' names.
std::string NoDisplayMessage() {
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  const bool has_x11 = x11 != nullptr && x11[0] != '\0';
  const bool has_wayland = wayland != nullptr && wayland[0] != '\0';
  if (!has_x11 && !has_wayland) {
    return "there is no desktop to open the window on: start it from a desktop session "
           "(neither DISPLAY nor WAYLAND_DISPLAY is set)";
  }
  return std::string("cannot reach the desktop's display ") + (has_x11 ? x11 : wayland) +
         ": is the desktop session still running, and may this user show windows on it?";
}

// The window system takes the title's text in the program's character set: UTF-8 always, so the
// title's dash, page and notices are shown whatever the user's locale (LC_ALL=C included). The
// reader itself uses no locale: its characters are code page 437.
void UseUtf8CharacterSet() {
  const char* chosen = std::setlocale(LC_CTYPE, "");
  if (chosen != nullptr && std::string_view(nl_langinfo(CODESET)) == "UTF-8") return;
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "C.utf8");
}

}  // namespace

bool StartVideo(const char* app_name, std::string& error) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // a reader idles; let the screen rest
  SDL_SetHint(SDL_HINT_APP_NAME, app_name);
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");  // sharp on scaled Windows displays
  // The window's own pixels are plain memory shown by the window system, never an OpenGL
  // texture of SDL's: that would load OpenGL (tens of MiB) only to copy every picture once more,
  // on the processor where there is no card. Set before any window has pixels.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#ifdef __linux__
  // Without XDG_RUNTIME_DIR there is no Wayland session to reach, and trying prints a stray
  // line of libwayland's own; leave Wayland out then.
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr && (wayland == nullptr || wayland[0] != '/')) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
#endif
  UseUtf8CharacterSet();
  PassOverErrorsAboutFormerWindows();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = NoDisplayMessage();
    return false;
  }
  // Without a display SDL falls back to drawing nowhere; a reader nobody can see is no use.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
    SDL_Quit();
    error = NoDisplayMessage();
    return false;
  }
  return true;
}

}  // namespace qv::sdl
