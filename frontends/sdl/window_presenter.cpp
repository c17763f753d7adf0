#include "frontends/sdl/window_presenter.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "frontends/window/view_layout.h"
#include "machine/display.h"

namespace qv::sdl {
namespace {

constexpr std::uint64_t kBlinkHalfPeriod_ms = 267;  // the PC's text blink, about 1.9 times a second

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

}  // namespace

bool WindowPresenter::Open(SDL_Window* window, std::string& error) {
  window_ = window;
  if (DrawsOwnPixels(window_)) return true;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  if (DrawsInSoftware(renderer_) && SDL_BYTESPERPIXEL(SDL_GetWindowPixelFormat(window_)) == 4) {
    // OpenGL turned out to run on the processor after all (a card nobody could tell of): the
    // window's own pixels cost less, though the libraries OpenGL loaded stay.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  return true;
}

void WindowPresenter::Close() {
  DropTextures();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

void WindowPresenter::Present(const Display& display, std::uint64_t now_ms) {
  const bool blinking = HasBlinkingCells(display);
  if (blinking && !blinking_) {
    blink_phase_ = BlinkPhase::kVisible;
    next_blink_ms_ = now_ms + kBlinkHalfPeriod_ms;
  }
  blinking_ = blinking;
  const BlinkPhase phase = blinking_ ? blink_phase_ : BlinkPhase::kVisible;
  if (renderer_ == nullptr && !PresentOnSurface(display, phase)) {
    // The window's own pixels cannot be had: draw through a renderer after all.
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
  }
  if (renderer_ != nullptr) PresentWithRenderer(display, phase);
  presented_generation_ = display.generation;
  present_needed_ = false;
  last_present_ms_ = now_ms;
}

void WindowPresenter::AdvanceBlink(std::uint64_t now_ms) {
  if (!blinking_ || now_ms < next_blink_ms_) return;
  blink_phase_ = blink_phase_ == BlinkPhase::kVisible ? BlinkPhase::kHidden : BlinkPhase::kVisible;
  next_blink_ms_ = now_ms + kBlinkHalfPeriod_ms;
  present_needed_ = true;
}

std::optional<std::uint64_t> WindowPresenter::NextBlink_ms() const {
  if (!blinking_) return std::nullopt;
  return next_blink_ms_;
}

void WindowPresenter::PresentWithRenderer(const Display& display, BlinkPhase phase) {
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
bool WindowPresenter::PresentOnSurface(const Display& display, BlinkPhase phase) {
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
bool WindowPresenter::EnsureTextures(int source_w_px, int source_h_px, int prescaled_w_px, int prescaled_h_px) {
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

void WindowPresenter::DropTextures() {
  if (source_ != nullptr) SDL_DestroyTexture(source_);
  if (prescaled_ != nullptr) SDL_DestroyTexture(prescaled_);
  source_ = prescaled_ = nullptr;
}

}  // namespace qv::sdl
