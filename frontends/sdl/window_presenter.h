// Shows the display in the window: through a renderer where a graphics card draws, else straight
// into the window's own pixels (FrameScaler), with blinking text cells in their phase.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>

#include "frontends/window/frame_scaler.h"
#include "machine/display.h"
#include "screen_out/shown_image.h"

namespace qv::sdl {

class WindowPresenter {
 public:
  WindowPresenter() = default;
  WindowPresenter(const WindowPresenter&) = delete;
  WindowPresenter& operator=(const WindowPresenter&) = delete;

  // Chooses how pictures reach `window`: its own pixels where no card draws (or the software
  // renderer is asked for), else a renderer. False with `error` set when neither can be had.
  bool Open(SDL_Window* window, std::string& error);
  // Destroys the renderer and its textures, before SDL itself is shut down (the window is left
  // to its owner).
  void Close();

  // Whether the display changed or the window needs a new picture.
  bool NeedsPresent(const Display& display) const {
    return present_needed_ || display.generation != presented_generation_;
  }
  void Present(const Display& display, std::uint64_t now_ms);
  // The window was exposed, resized or changed: the next PresentIfNeeded draws.
  void Invalidate() { present_needed_ = true; }
  // The renderer lost its textures (a device or target reset).
  void DropTextures();

  // Turns the blink phase when it falls due; the picture then needs presenting again.
  void AdvanceBlink(std::uint64_t now_ms);
  // When the blink phase turns next; none while nothing blinks.
  std::optional<std::uint64_t> NextBlink_ms() const;

  std::uint64_t last_present_ms() const { return last_present_ms_; }
  // A picture shown otherwise (a pause's) counts as the frame of `now_ms`.
  void CountAsPresented(std::uint64_t now_ms) { last_present_ms_ = now_ms; }

 private:
  void PresentWithRenderer(const Display& display, BlinkPhase phase);
  bool PresentOnSurface(const Display& display, BlinkPhase phase);
  bool EnsureTextures(int source_w_px, int source_h_px, int prescaled_w_px, int prescaled_h_px);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;  // none while the picture goes to the window's own pixels
  SDL_Texture* source_ = nullptr;     // the screen at its own size, nearest-neighbour scaled
  SDL_Texture* prescaled_ = nullptr;  // enlarged by whole numbers, linearly filtered
  int source_w_px_ = 0, source_h_px_ = 0, prescaled_w_px_ = 0, prescaled_h_px_ = 0;
  FrameScaler scaler_;
  AttributeImage text_screen_;  // the text screen drawn as pixels, when it is shown

  std::uint64_t presented_generation_ = ~std::uint64_t{0};
  bool present_needed_ = true;  // the window was exposed, resized or the blink phase changed
  std::uint64_t last_present_ms_ = 0;
  bool blinking_ = false;  // the shown text screen has blinking cells
  BlinkPhase blink_phase_ = BlinkPhase::kVisible;
  std::uint64_t next_blink_ms_ = 0;
};

}  // namespace qv::sdl
