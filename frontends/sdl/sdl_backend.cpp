#include "frontends/sdl/sdl_backend.h"

#include <fcntl.h>
#include <langinfo.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <thread>

#include "frontends/sdl/keys/sdl_keys.h"
#include "frontends/sdl/x11_window.h"
#include "frontends/window/bell_tone.h"
#include "frontends/window/screenshot_file.h"
#include "frontends/window/user_folders.h"
#include "frontends/window/view_layout.h"
#include "screen_out/screen_text.h"
#include "screen_out/terminal_text.h"

namespace qv::sdl {
namespace {

constexpr char kTitle[] = "The Quorvane";
constexpr std::uint64_t kPumpInterval_ms = 4;
constexpr std::uint64_t kFrameInterval_ms = 16;
constexpr std::uint64_t kBlinkHalfPeriod_ms = 267;  // the PC's text blink, about 1.9 times a second
constexpr std::uint64_t kBellSettle_ms = 60;         // the device's own buffer plays out after the queue
constexpr std::uint64_t kNotice_ms = 4000;           // how long the title tells of a screenshot or copy
constexpr char kDash[] = " \u2014 ";

std::uint64_t Now_ms() { return SDL_GetTicks64(); }

bool Interrupted(const Keyboard& keyboard) { return keyboard.break_pending() || keyboard.close_requested(); }

// SIGINT (Ctrl+C in the launching terminal) is a user break; SIGTERM, and SIGHUP (the terminal
// it was started from closed), a request to close, so the window's place is kept. A thread of its own takes them with sigwait and posts an event, which also wakes a wait in
// SDL_WaitEvent (a signal handler could not: the wait would just go on after it).
Uint32 g_signal_event = static_cast<Uint32>(-1);

void BlockTerminationSignals(sigset_t& signals) {
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);  // before SDL starts threads, so all inherit it
}

void StartSignalThread(const sigset_t& signals) {
  std::thread([signals] {
    for (;;) {
      int signal_number = 0;
      if (sigwait(&signals, &signal_number) != 0) return;
      SDL_Event event{};
      event.type = g_signal_event;
      event.user.code = signal_number;
      SDL_PushEvent(&event);
    }
  }).detach();
}

// Whether the renderer's drawing is done by the processor: SDL's software renderer, or OpenGL
// in software (Mesa's llvmpipe or softpipe, and the like, on a machine without a card).
bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (info.name == nullptr || std::string_view(info.name).find("opengl") == std::string_view::npos) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = get_string != nullptr && SDL_GL_GetCurrentContext() != nullptr ? get_string(kGlRenderer) : nullptr;
  if (name == nullptr) return false;
  std::string lower(reinterpret_cast<const char*>(name));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string_view software : {"llvmpipe", "softpipe", "software", "swrast", "swiftshader", "gdi generic"}) {
    if (lower.find(software) != std::string::npos) return true;
  }
  return false;
}

// Whether a graphics card can be reached for OpenGL here. Without one, OpenGL is drawn by the
// processor; where that can be told without loading it, it is not loaded at all.
bool GraphicsCardReachable() {
#ifdef __linux__
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", failure)) {
    const std::string name = entry.path().filename().string();
    if ((name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) && access(entry.path().c_str(), R_OK | W_OK) == 0) {
      return true;
    }
  }
  return access("/dev/nvidiactl", R_OK | W_OK) == 0;  // the proprietary driver, without its DRM node
#else
  return true;
#endif
}

// Whether the picture goes straight into the window's own pixels, without a renderer: always
// where the software renderer is asked for (SDL_RENDER_DRIVER=software), and where no graphics
// card can be reached: one pass of our own costs far less than the renderer's passes (upload,
// enlarge, filter, clear, copy), which would all run on the processor. A renderer named
// otherwise is honoured.
bool DrawsOwnPixels(SDL_Window* window) {
  if (SDL_BYTESPERPIXEL(SDL_GetWindowPixelFormat(window)) != 4) return false;
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked != nullptr && asked[0] != '\0') return SDL_strcasecmp(asked, "software") == 0;
  return !GraphicsCardReachable();
}

// Sound libraries (ALSA above all) write their complaints straight to the standard error while
// a device is looked for or let go; a reader without sound says nothing of it. The standard
// error points at /dev/null meanwhile.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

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

std::vector<PixelRect> UsableDisplayAreas() {
  std::vector<PixelRect> areas;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(i, &area) != 0 && SDL_GetDisplayBounds(i, &area) != 0) continue;
    areas.push_back({area.x, area.y, area.w, area.h});
  }
  if (areas.empty()) areas.push_back({0, 0, 1024, 768});
  return areas;
}

// What the program does when the display is taken away from outside.
void (*g_last_words)() = nullptr;
int g_closing_exit_code = 0;

int EndFromOutside() {
  if (g_last_words != nullptr) g_last_words();
  return g_closing_exit_code;
}

void SetWindowIcon(SDL_Window* window, const RgbImage& icon) {
  if (icon.pixels.empty()) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgb*>(icon.pixels.data()), icon.width_px,
                                                            icon.height_px, 24, icon.width_px * 3, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const WindowOptions& options, std::string& error) {
  sigset_t signals;
  BlockTerminationSignals(signals);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // a reader idles; let the screen rest
  SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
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
    return nullptr;
  }
  // Without a display SDL falls back to drawing nowhere; a reader nobody can see is no use.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
    SDL_Quit();
    error = NoDisplayMessage();
    return nullptr;
  }
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  backend->screen_name_ = options.screen_name;
  const std::vector<PixelRect> areas = UsableDisplayAreas();
  const PixelRect window = RestoredWindow(options.kept, areas, InitialWindow(areas.front()));
  backend->window_ = SDL_CreateWindow(kTitle, window.x, window.y, window.w, window.h,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (backend->window_ == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  backend->normal_place_ = window;
  SetWindowIcon(backend->window_, options.icon);
  g_last_words = options.last_words;
  g_closing_exit_code = 0;
  EndQuietlyFromOutside(backend->window_, EndFromOutside);
  if (!DrawsOwnPixels(backend->window_)) {
    backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (backend->renderer_ == nullptr) backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, 0);
    if (backend->renderer_ == nullptr) {
      error = std::string("cannot draw in the window: ") + SDL_GetError();
      return nullptr;
    }
    if (DrawsInSoftware(backend->renderer_) && SDL_BYTESPERPIXEL(SDL_GetWindowPixelFormat(backend->window_)) == 4) {
      // OpenGL turned out to run on the processor after all (a card nobody could tell of): the
      // window's own pixels cost less, though the libraries OpenGL loaded stay.
      SDL_DestroyRenderer(backend->renderer_);
      backend->renderer_ = nullptr;
    }
  }
  // After the renderer: an OpenGL one makes SDL replace the X window, which forgets both.
  SDL_SetWindowMinimumSize(backend->window_, 320, 240);
  if (options.fullscreen || options.kept.fullscreen) backend->ToggleFullscreen();
  SDL_StartTextInput();
  g_signal_event = SDL_RegisterEvents(1);
  StartSignalThread(signals);
  return backend;
}

SdlBackend::~SdlBackend() {
  if (audio_ != 0) {
    const QuietStandardError quiet;
    SDL_CloseAudioDevice(audio_);
  }
  // A window destroyed from outside is left to the program's end: taking it down through SDL
  // would ask the X server about a window that is gone, and SDL's last act, closing its
  // connections, would turn the answers into Xlib's fatal error.
  if (window_destroyed_) return;
  // The clipboard's text is the window's to give until it goes: a clipboard manager is asked to
  // keep it (a second at most; the title said at the copy that it would go otherwise).
  constexpr int kClipboardHandOver_ms = 1000;
  if (text_copied_) HandClipboardToManager(window_, kClipboardHandOver_ms);
  DropTextures();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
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
  SilenceBellWhenDone();
  if (notice_ends_ms_ && Now_ms() >= *notice_ends_ms_) {
    notice_.clear();
    notice_ends_ms_.reset();
  }
  UpdateTitle();
  last_pump_ms_ = Now_ms();
}

void SdlBackend::HandleEvent(const SDL_Event& event, Keyboard& keyboard) {
  switch (event.type) {
    case SDL_QUIT:  // the last window closed, or the system asks the program to quit
      keyboard.RequestClose();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          keyboard.RequestClose();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          keys_.ReleaseAll();
          break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          FitFrameOnDisplay();
          NoteWindowPlace();
          present_needed_ = true;
          break;
        default:
          present_needed_ = true;  // exposed, resized, moved to another display, ...
          break;
      }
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
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      DropTextures();
      present_needed_ = true;
      break;
    default:
      if (event.type == g_signal_event) {
        if (event.user.code == SIGINT) keyboard.Press(KeyPress::Break());
        else keyboard.RequestClose();
      }
      break;
  }
}

std::optional<std::uint64_t> SdlBackend::NextWake_ms(std::optional<std::uint64_t> until_ms) const {
  std::optional<std::uint64_t> wake = until_ms;
  const auto consider = [&wake](std::uint64_t at) { wake = wake ? std::min(*wake, at) : at; };
  if (const auto repeat = keys_.NextRepeat_ms()) consider(*repeat);
  if (blinking_) consider(next_blink_ms_);
  if (bell_ends_ms_) consider(*bell_ends_ms_);
  if (notice_ends_ms_) consider(*notice_ends_ms_);
  return wake;
}

// Waits for one event, until `wake_ms` at the latest (forever without one).
static bool WaitEventUntil(SDL_Event& event, std::optional<std::uint64_t> wake_ms) {
  if (!wake_ms) return SDL_WaitEvent(&event) != 0;
  const std::uint64_t now = Now_ms();
  if (*wake_ms <= now) return SDL_PollEvent(&event) != 0;
  return SDL_WaitEventTimeout(&event, static_cast<int>(std::min<std::uint64_t>(*wake_ms - now, 1000))) != 0;
}

void SdlBackend::AdvanceBlink() {
  if (!blinking_ || Now_ms() < next_blink_ms_) return;
  blink_phase_ = blink_phase_ == BlinkPhase::kVisible ? BlinkPhase::kHidden : BlinkPhase::kVisible;
  next_blink_ms_ = Now_ms() + kBlinkHalfPeriod_ms;
  present_needed_ = true;
}

void SdlBackend::Sleep(Keyboard& keyboard, std::optional<std::uint64_t> until_ms) {
  SDL_Event event;
  ++wakeups_;
  if (WaitEventUntil(event, NextWake_ms(until_ms))) HandleEvent(event, keyboard);
  TakeEvents(keyboard);
  AdvanceBlink();
}

// ---- the seam

void SdlBackend::Step(const Display& display, Keyboard& keyboard) {
  display_ = &display;
  const std::uint64_t now = Now_ms();
  if (now - last_pump_ms_ >= kPumpInterval_ms) TakeEvents(keyboard);
  if (now - last_present_ms_ >= kFrameInterval_ms) PresentIfNeeded(display);
}

void SdlBackend::WaitForKey(const Display& display, Keyboard& keyboard) {
  display_ = &display;
  const KeyWait wait(keyboard);  // a key pressed from now on ends it; a break waits for one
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
  if (Now_ms() - last_present_ms_ >= kFrameInterval_ms) PresentIfNeeded(display);
}

void SdlBackend::WaitWhilePaused(const Display& display, Keyboard& keyboard) {
  display_ = &display;
  Present(display);
  SetPausedTitle(true);
  while (keyboard.paused() && !Interrupted(keyboard)) {
    Sleep(keyboard);
    PresentIfNeeded(display);
  }
  SetPausedTitle(false);
}

void SdlBackend::PaceDrawing(const Display& display, Keyboard& keyboard, int duration_ms) {
  display_ = &display;
  const std::uint64_t until = pace_.Next(Now_ms(), duration_ms);
  PresentIfNeeded(display);
  TakeEvents(keyboard);
  while (Now_ms() < until && !Interrupted(keyboard)) {
    Sleep(keyboard, until);
    PresentIfNeeded(display);
  }
  // The pause's picture is the frame: the drawing that follows presents again only when a
  // frame is next due.
  last_present_ms_ = Now_ms();
}

void SdlBackend::Bell() {
  if (audio_failed_) return;
  if (audio_ == 0) {
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec got{};
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        (audio_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE)) == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      audio_failed_ = true;  // no sound on this machine: the bell stays silent from now on
      return;
    }
    audio_rate_hz_ = got.freq;
  }
  // Bells in quick succession follow each other rather than pile up.
  const auto tone = BellTone(audio_rate_hz_);
  if (SDL_GetQueuedAudioSize(audio_) < tone.size() * sizeof(float) * 2) {
    SDL_QueueAudio(audio_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(float)));
    SDL_PauseAudioDevice(audio_, 0);
    const std::uint64_t queued_ms = SDL_GetQueuedAudioSize(audio_) / sizeof(float) * 1000 / audio_rate_hz_;
    bell_ends_ms_ = Now_ms() + queued_ms + kBellSettle_ms;
  }
}

// An open device keeps an audio thread and the sound server busy even when silent: close it
// once the tone has played, so an idle reader uses no time at all.
void SdlBackend::SilenceBellWhenDone() {
  if (!bell_ends_ms_ || Now_ms() < *bell_ends_ms_) return;
  if (SDL_GetQueuedAudioSize(audio_) == 0) {
    const QuietStandardError quiet;
    SDL_CloseAudioDevice(audio_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_ = 0;
    bell_ends_ms_.reset();
  } else {
    bell_ends_ms_ = Now_ms() + kBellSettle_ms;
  }
}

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
  if (break_typed_) g_closing_exit_code = kBreakExitCode;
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
  if (present_needed_ || display.generation != presented_generation_) Present(display);
}

void SdlBackend::Present(const Display& display) {
  if (window_destroyed_) return;
  const bool blinking = HasBlinkingCells(display);
  if (blinking && !blinking_) {
    blink_phase_ = BlinkPhase::kVisible;
    next_blink_ms_ = Now_ms() + kBlinkHalfPeriod_ms;
  }
  blinking_ = blinking;
  const BlinkPhase phase = blinking_ ? blink_phase_ : BlinkPhase::kVisible;
  if (renderer_ == nullptr && !PresentOnSurface(display, phase)) {
    // The window's own pixels cannot be had: draw through a renderer after all.
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
  }
  if (renderer_ != nullptr) PresentWithRenderer(display, phase);
  if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN)) {
    SDL_ShowWindow(window_);
    frame_to_fit_ = true;
    FitFrameOnDisplay();
  }

  presented_generation_ = display.generation;
  present_needed_ = false;
  last_present_ms_ = Now_ms();
}

void SdlBackend::PresentWithRenderer(const Display& display, BlinkPhase phase) {
  const auto colours = PackedShownColours(display, [](Rgb rgb) {
    return 0xFF000000U | (rgb.r << 16) | (rgb.g << 8) | rgb.b;  // the texture's ARGB8888
  });
  const int width = display.width_px();
  const int height = display.height_px();
  int output_w = 0, output_h = 0;
  SDL_GetRendererOutputSize(renderer_, &output_w, &output_h);
  const ViewLayout layout = LayoutView(output_w, output_h, width, height);
  const bool prescaled = EnsureTextures(width, height, width * layout.prescale_x, height * layout.prescale_y);
  void* pixels = nullptr;
  int pitch_bytes = 0;
  if (SDL_LockTexture(source_, nullptr, &pixels, &pitch_bytes) == 0) {
    ExpandShown(display, phase, colours, static_cast<std::uint32_t*>(pixels),
                static_cast<std::size_t>(pitch_bytes) / sizeof(std::uint32_t), text_screen_);
    SDL_UnlockTexture(source_);
  }
  if (prescaled) {
    SDL_SetRenderTarget(renderer_, prescaled_);
    SDL_RenderCopy(renderer_, source_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect destination{layout.destination.x, layout.destination.y, layout.destination.w, layout.destination.h};
  SDL_RenderCopy(renderer_, prescaled ? prescaled_ : source_, nullptr, &destination);
  SDL_RenderPresent(renderer_);
}

// One pass from the attributes to the window's pixels, the bars beside the picture black.
bool SdlBackend::PresentOnSurface(const Display& display, BlinkPhase phase) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || surface->format->BytesPerPixel != 4) return false;
  const auto colours = PackedShownColours(display, [surface](Rgb rgb) {
    return SDL_MapRGB(surface->format, rgb.r, rgb.g, rgb.b);
  });
  const int width = display.width_px();
  const int height = display.height_px();
  const ViewLayout layout = LayoutView(surface->w, surface->h, width, height);
  const PixelRect& view = layout.destination;
  const SDL_Rect bars[] = {{0, 0, surface->w, view.y},
                           {0, view.y + view.h, surface->w, surface->h - view.y - view.h},
                           {0, view.y, view.x, view.h},
                           {view.x + view.w, view.y, surface->w - view.x - view.w, view.h}};
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, SDL_MapRGB(surface->format, 0, 0, 0));
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  const std::size_t pitch_px = static_cast<std::size_t>(surface->pitch) / sizeof(std::uint32_t);
  auto* origin = static_cast<std::uint32_t*>(surface->pixels) + static_cast<std::size_t>(view.y) * pitch_px + view.x;
  scaler_.Draw(ShownAttributeRows(display, phase, text_screen_), width, height, layout.prescale_x,
               layout.prescale_y, colours, {origin, view.w, view.h, pitch_px});
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return SDL_UpdateWindowSurface(window_) == 0;
}

// Returns whether the enlarged texture can be used; without it the picture is drawn straight
// from the screen's own texture.
bool SdlBackend::EnsureTextures(int source_w_px, int source_h_px, int prescaled_w_px, int prescaled_h_px) {
  if (source_ == nullptr || source_w_px != source_w_px_ || source_h_px != source_h_px_) {
    if (source_ != nullptr) SDL_DestroyTexture(source_);
    source_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, source_w_px, source_h_px);
    SDL_SetTextureScaleMode(source_, SDL_ScaleModeNearest);
    source_w_px_ = source_w_px;
    source_h_px_ = source_h_px;
  }
  if (prescaled_ == nullptr || prescaled_w_px != prescaled_w_px_ || prescaled_h_px != prescaled_h_px_) {
    if (prescaled_ != nullptr) SDL_DestroyTexture(prescaled_);
    prescaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, prescaled_w_px, prescaled_h_px);
    if (prescaled_ != nullptr) SDL_SetTextureScaleMode(prescaled_, SDL_ScaleModeLinear);
    prescaled_w_px_ = prescaled_w_px;
    prescaled_h_px_ = prescaled_h_px;
  }
  return prescaled_ != nullptr;
}

void SdlBackend::DropTextures() {
  if (source_ != nullptr) SDL_DestroyTexture(source_);
  if (prescaled_ != nullptr) SDL_DestroyTexture(prescaled_);
  source_ = prescaled_ = nullptr;
}

void SdlBackend::ToggleFullscreen() {
  if (HasWindowManager(window_) == false) {
    ToggleFullscreenByHand();
    return;
  }
  const bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  present_needed_ = true;
}

void SdlBackend::ToggleFullscreenByHand() {
  if (!place_before_full_screen_) {
    PixelRect place;
    SDL_GetWindowPosition(window_, &place.x, &place.y);
    SDL_GetWindowSize(window_, &place.w, &place.h);
    place_before_full_screen_ = RealWindowPlace(window_).value_or(place);
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) != 0) return;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
  } else {
    const PixelRect place = *place_before_full_screen_;
    place_before_full_screen_.reset();
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowPosition(window_, place.x, place.y);
    SDL_SetWindowSize(window_, place.w, place.h);
  }
  FollowWindowSize();
}

void SdlBackend::FollowWindowSize() {
  present_needed_ = true;
  const auto real = RealWindowPlace(window_);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (real && (real->w != w || real->h != h)) SDL_SetWindowSize(window_, real->w, real->h);
}

// Kept as the place the window is opened at next time: under a window manager that is where its
// frame goes, so the frame's corner is kept, not the picture's (that would move the window down
// and right by the frame at every start).
void SdlBackend::NoteWindowPlace() {
  if (place_before_full_screen_) return;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  PixelRect place;
  SDL_GetWindowPosition(window_, &place.x, &place.y);
  SDL_GetWindowSize(window_, &place.w, &place.h);
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
    place.x -= left;
    place.y -= top;
  }
  normal_place_ = place;
}

void SdlBackend::FitFrameOnDisplay() {
  if (!frame_to_fit_) return;
  if (place_before_full_screen_ ||
      (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED))) {
    return;
  }
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_Rect area{};
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0 ||
      SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &area) != 0) {
    return;  // no frame known yet: the window manager tells of it once it has framed the window
  }
  frame_to_fit_ = false;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &w, &h);
  const int fit_w = std::min(w, area.w - left - right);
  const int fit_h = std::min(h, area.h - top - bottom);
  const int fit_x = std::clamp(x, area.x + left, std::max(area.x + left, area.x + area.w - right - fit_w));
  const int fit_y = std::clamp(y, area.y + top, std::max(area.y + top, area.y + area.h - bottom - fit_h));
  if (fit_w != w || fit_h != h) SDL_SetWindowSize(window_, fit_w, fit_h);
  if (fit_x != x || fit_y != y) SDL_SetWindowPosition(window_, fit_x, fit_y);
}

WindowSettings SdlBackend::CurrentSettings() const {
  const bool fullscreen = place_before_full_screen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  return {normal_place_, fullscreen};
}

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
  const std::string screen = screen_name_ ? screen_name_().file : "screen";
  std::string error;
  if (const auto path = sdl::SaveScreenshot(*display_, screen, PicturesFolder(), local, error)) {
    last_screenshot_ = path->string();
    Notify("saved " + ShortenedPath(*path));
  } else {
    std::fprintf(stderr, "quorvane: the screenshot was not saved: %s\n", error.c_str());
    Notify("screenshot not saved: " + error);
  }
}

void SdlBackend::CopyText() {
  if (display_ == nullptr) return;
  const std::string text = ScreenText(*display_);
  if (text.empty()) {
    Notify("no text on this screen to copy");
  } else if (SDL_SetClipboardText(text.c_str()) == 0) {
    // The window system's clipboard holds only a promise: the text is handed over when pasted,
    // so it goes with the reader unless a clipboard manager keeps it. Said here, where it is
    // copied; at the end a manager, where one runs, is asked to keep it.
    Notify("text copied: paste it before closing the reader");
    text_copied_ = true;
  } else {
    Notify(std::string("text not copied: ") + SDL_GetError());
  }
}

void SdlBackend::Notify(std::string notice) {
  notice_ = std::move(notice);
  notice_ends_ms_ = Now_ms() + kNotice_ms;
  UpdateTitle();
}

void SdlBackend::SetPausedTitle(bool paused) {
  paused_ = paused;
  UpdateTitle();
}

std::string SdlBackend::Title() const { return title_; }

int SdlBackend::ClosingExitCode() const { return g_closing_exit_code; }

void SdlBackend::UpdateTitle() {
  std::string title = kTitle;
  const std::string words = screen_name_ ? screen_name_().words : "";
  if (!words.empty()) title += kDash + words;
  if (paused_) title += " (paused: press Pause)";
  if (!notice_.empty()) title += kDash + notice_;
  if (title == title_) return;
  title_ = title;
  SDL_SetWindowTitle(window_, title_.c_str());
}

}  // namespace qv::sdl
