// The window's own keys, which never reach the reader: full screen, a screenshot of the screen
// shown, and its text copied to the clipboard; each tells in the title what it did.
#include <SDL.h>

#include <cstdio>
#include <ctime>

#include "frontends/sdl/sdl_backend.h"
#include "frontends/window/screenshot_file.h"
#include "frontends/window/user_folders.h"
#include "screen_out/screen_text.h"

namespace qv::sdl {

void SdlBackend::TakeWindowKeys() {
  for (const KeyInput::Kind kind : keys_.TakeWindowKeys()) {
    switch (kind) {
      case KeyInput::Kind::kToggleFullscreen: ToggleFullscreen(); break;
      case KeyInput::Kind::kScreenshot: SaveScreenshot(); break;
      case KeyInput::Kind::kCopyText: CopyText(); break;
      case KeyInput::Kind::kPress: break;
    }
  }
}

void SdlBackend::SaveScreenshot() {
  if (display_ == nullptr) return;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string screen = title_.ScreenFileName();
  std::string error;
  if (const auto path = sdl::SaveScreenshot(*display_, screen, PicturesFolder(), local, error)) {
    last_screenshot_ = path->string();
    title_.Notify("saved " + ShortenedPath(*path), SDL_GetTicks64());
  } else {
    std::fprintf(stderr, "quorvane: the screenshot was not saved: %s\n", error.c_str());
    title_.Notify("screenshot not saved: " + error, SDL_GetTicks64());
  }
}

void SdlBackend::CopyText() {
  if (display_ == nullptr) return;
  const std::string text = ScreenText(*display_);
  if (text.empty()) {
    title_.Notify("no text on this screen to copy", SDL_GetTicks64());
  } else if (SDL_SetClipboardText(text.c_str()) == 0) {
    // The window system's clipboard holds only a promise: the text is handed over when pasted,
    // so it goes with the reader unless a clipboard manager keeps it. Said here, where it is
    // copied; at the end a manager, where one runs, is asked to keep it.
    title_.Notify("text copied: paste it before closing the reader", SDL_GetTicks64());
    text_copied_ = true;
  } else {
    title_.Notify(std::string("text not copied: ") + SDL_GetError(), SDL_GetTicks64());
  }
}

}  // namespace qv::sdl
