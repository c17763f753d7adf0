#include "frontends/sdl/sdl_backend.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

#include "frontends/sdl/keys/sdl_keys.h"
#include "frontends/sdl/posted_issues.h"
#include "frontends/sdl/video_start.h"
#include "frontends/sdl/x11_window.h"
#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "screen_out/screen_text.h"
#include "screen_out/terminal_text.h"

namespace qv::sdl {
namespace {

constexpr std::uint64_t kPumpInterval_ms = 4;
constexpr std::uint64_t kFrameInterval_ms = 16;

std::uint64_t Now_ms() { return SDL_GetTicks64(); }

bool Interrupted(const Keyboard& keyboard) { return keyboard.break_pending() || keyboard.close_requested(); }

void SetWindowIcon(SDL_Window* window, const RgbImage& icon) {
  if (icon.pixels.empty()) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgb*>(icon.pixels.data()), icon.width_px,
                                                            icon.height_px, 24, icon.width_px * 3, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// Waits for one event, until `wake_ms` at the latest (forever without one).
bool WaitEventUntil(SDL_Event& event, std::optional<std::uint64_t> wake_ms) {
  if (!wake_ms) return SDL_WaitEvent(&event) != 0;
  const std::uint64_t now = Now_ms();
  if (*wake_ms <= now) return SDL_PollEvent(&event) != 0;
  return SDL_WaitEventTimeout(&event, static_cast<int>(std::min<std::uint64_t>(*wake_ms - now, 1000))) != 0;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const WindowOptions& options, std::string& error) {
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  backend->signals_.Block();
  if (!StartVideo(TitleBar::kProgramName, error)) return nullptr;
  backend->title_ = TitleBar(options.issue_name, options.screen_name);
  backend->open_issue_ = options.open_issue;
  const PixelRect window = WindowPlacement::OpeningPlace(options.kept);
  backend->window_ = SDL_CreateWindow(options.issue_name.c_str(), window.x, window.y, window.w, window.h,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (backend->window_ == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  backend->placement_.Attach(backend->window_, window);
  backend->title_.Attach(backend->window_);
  SetWindowIcon(backend->window_, options.icon);
  EndQuietlyWhenCut(backend->window_, options.last_words);
  if (!backend->presenter_.Open(backend->window_, error)) return nullptr;
  // After the renderer: an OpenGL one makes SDL replace the X window, which forgets both.
  SDL_SetWindowMinimumSize(backend->window_, 320, 240);
  if (options.fullscreen || options.kept.fullscreen) backend->ToggleFullscreen();
  SDL_StartTextInput();
  backend->signals_.StartEvents();
  StartPostedIssues();
  return backend;
}

SdlBackend::~SdlBackend() {
  bell_.Close();
  // A window destroyed from outside is left to the program's end: taking it down through SDL
  // would ask the X server about a window that is gone, and SDL's last act, closing its
  // connections, would turn the answers into Xlib's fatal error.
  if (window_destroyed_) return;
  // The clipboard's text is the window's to give until it goes: a clipboard manager is asked to
  // keep it (a second at most; the title said at the copy that it would go otherwise).
  constexpr int kClipboardHandOver_ms = 1000;
  if (text_copied_) HandClipboardToManager(window_, kClipboardHandOver_ms);
  presenter_.Close();
  if (window_ != nullptr) DestroyWindow(window_);
  SDL_Quit();
}

// ---- events and keys

void SdlBackend::TakeEvents(Keyboard& keyboard) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event, keyboard);
  keys_.EndOfEvents(keyboard, Now_ms());
  if (&keyboard != &final_keyboard_ && keyboard.break_pending()) break_typed_ = true;
  TakeWindowKeys();
  bell_.SilenceWhenDone(Now_ms());
  title_.Update(Now_ms());
  last_pump_ms_ = Now_ms();
}

void SdlBackend::HandleEvent(const SDL_Event& event, Keyboard& keyboard) {
  switch (event.type) {
    case SDL_QUIT:  // the last window closed, or the system asks the program to quit
      keyboard.RequestClose();
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window, keyboard);
      break;
    // Each key event is applied in its turn, so that a release that came in one batch with its
    // press still stops the key's repeat.
    case SDL_KEYDOWN:
      keys_.KeyDown(SdlKeyDown(event.key.keysym, event.key.repeat != 0), keyboard, Now_ms());
      break;
    case SDL_KEYUP:
      keys_.KeyUp(static_cast<PhysicalKey>(event.key.keysym.scancode), keyboard, Now_ms());
      break;
    case SDL_TEXTINPUT:
      keys_.Text(event.text.text, keyboard, Now_ms());
      break;
    case SDL_SYSWMEVENT:
      if (WindowDestroyed(event, window_)) {
        window_destroyed_ = true;
        keyboard.RequestClose();
      }
      break;
    case SDL_DROPFILE:
      if (event.drop.file != nullptr) {
        const std::string path = event.drop.file;
        SDL_free(event.drop.file);
        OpenIssue(path, keyboard);
      }
      break;
    case SDL_DROPTEXT:
      SDL_free(event.drop.file);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      presenter_.DropTextures();
      presenter_.Invalidate();
      break;
    default:
      if (signals_.Take(event, keyboard)) break;
      if (const auto path = TakePostedIssue(event)) OpenIssue(*path, keyboard);
      break;
  }
}

void SdlBackend::HandleWindowEvent(const SDL_WindowEvent& event, Keyboard& keyboard) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      keyboard.RequestClose();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      keys_.ReleaseAll();
      break;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      placement_.MovedOrResized();
      presenter_.Invalidate();
      break;
    default:
      presenter_.Invalidate();  // exposed, resized, moved to another display, ...
      break;
  }
}

std::optional<std::uint64_t> SdlBackend::NextWake_ms(std::optional<std::uint64_t> until_ms) const {
  std::optional<std::uint64_t> wake = until_ms;
  const auto consider = [&wake](std::optional<std::uint64_t> at) {
    if (at) wake = wake ? std::min(*wake, *at) : *at;
  };
  consider(keys_.NextRepeat_ms());
  consider(presenter_.NextBlink_ms());
  consider(bell_.Ends_ms());
  consider(title_.NoticeEnds_ms());
  return wake;
}

void SdlBackend::Sleep(Keyboard& keyboard, std::optional<std::uint64_t> until_ms) {
  SDL_Event event;
  ++wakeups_;
  if (WaitEventUntil(event, NextWake_ms(until_ms))) HandleEvent(event, keyboard);
  TakeEvents(keyboard);
  presenter_.AdvanceBlink(Now_ms());
}

// ---- the seam

void SdlBackend::Step(const Display& display, Keyboard& keyboard) {
  display_ = &display;
  const std::uint64_t now = Now_ms();
  if (now - last_pump_ms_ >= kPumpInterval_ms) TakeEvents(keyboard);
  if (now - presenter_.last_present_ms() >= kFrameInterval_ms) PresentIfNeeded(display);
}

void SdlBackend::WaitForKey(const Display& display, Keyboard& keyboard) {
  display_ = &display;
  const KeyWait wait(keyboard);  // a key pressed from now on ends it; a break waits for one
  if (way_back_) {
    if (const auto key = way_back_()) keyboard.Press(*key);
    else way_back_ = nullptr;
  }
  TakeEvents(keyboard);
  if (wait.Over(keyboard)) return;
  Present(display);
  while (!wait.Over(keyboard)) {
    Sleep(keyboard);
    PresentIfNeeded(display);
  }
}

void SdlBackend::Poll(const Display& display, Keyboard& keyboard) {
  display_ = &display;
  TakeEvents(keyboard);
  if (Now_ms() - presenter_.last_present_ms() >= kFrameInterval_ms) PresentIfNeeded(display);
}

void SdlBackend::WaitWhilePaused(const Display& display, Keyboard& keyboard) {
  display_ = &display;
  Present(display);
  SetPaused(true);
  while (keyboard.paused() && !Interrupted(keyboard)) {
    Sleep(keyboard);
    PresentIfNeeded(display);
  }
  SetPaused(false);
}

void SdlBackend::PaceDrawing(const Display& display, Keyboard& keyboard, int duration_ms) {
  display_ = &display;
  if (way_back_) {  // on the way back to where the reader was, the screens passed are not played out
    TakeEvents(keyboard);
    return;
  }
  PresentIfNeeded(display);
  // Counted from the picture shown: a chain's first pause keeps its picture on screen its whole length.
  const std::uint64_t until = pace_.Next(Now_ms(), duration_ms);
  TakeEvents(keyboard);
  while (Now_ms() < until && !Interrupted(keyboard)) {
    Sleep(keyboard, until);
    PresentIfNeeded(display);
  }
  // The pause's picture is the frame: the drawing that follows presents again only when a
  // frame is next due.
  presenter_.CountAsPresented(Now_ms());
}

void SdlBackend::Bell() { bell_.Ring(Now_ms()); }

double SdlBackend::SecondsSinceMidnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto fraction = std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds)).count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

void SdlBackend::ShowFinalScreen(const Display& display) {
  display_ = &display;
  // A break always ends the reader: once one was typed, this is its "*Break*", and a close
  // ends the program as the break does.
  if (break_typed_) SetClosingExitCode(kBreakExitCode);
  Present(display);
  if (!display.graphics() && isatty(STDOUT_FILENO)) {
    const std::string text = TextScreenToAnsi(display, TerminalShapeOf(STDOUT_FILENO));
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
  // The keys the reader left unread, and a key still held from it, end nothing here.
  keys_.ReleaseAll();
  Keyboard& keyboard = final_keyboard_;
  TakeEvents(keyboard);
  const KeyWait wait(keyboard);
  while (!wait.Over(keyboard) && !keyboard.break_pending()) {
    Sleep(keyboard);
    PresentIfNeeded(display);
  }
}

// ---- showing the display

void SdlBackend::PresentIfNeeded(const Display& display) {
  if (presenter_.NeedsPresent(display)) Present(display);
}

void SdlBackend::Present(const Display& display) {
  if (window_destroyed_) return;
  presenter_.Present(display, Now_ms());
  if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN)) {
    SDL_ShowWindow(window_);
    placement_.Shown();
  }
}

void SdlBackend::ToggleFullscreen() {
  placement_.ToggleFullscreen();
  presenter_.Invalidate();
}

WindowSettings SdlBackend::CurrentSettings() const { return placement_.CurrentSettings(); }

void SdlBackend::SetPaused(bool paused) {
  title_.SetPaused(paused);
  title_.Update(Now_ms());
}

std::string SdlBackend::Title() const { return title_.text(); }

int SdlBackend::ClosingExitCode() const { return sdl::ClosingExitCode(); }

}  // namespace qv::sdl
