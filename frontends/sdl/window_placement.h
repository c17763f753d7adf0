// Where the window is and how big: the place it opens at, full screen (asked of the window
// manager, or by hand where none runs), its frame kept on the display, and the place kept for
// the next run.
#pragma once

#include <SDL.h>

#include <optional>

#include "frontends/window/view_layout.h"
#include "frontends/window/window_settings.h"

namespace qv::sdl {

class WindowPlacement {
 public:
  // Where the window opens: where it was left if that is still on a display, else the largest
  // 4:3 window that fits.
  static PixelRect OpeningPlace(const WindowSettings& kept);

  // The window, opened at `place`.
  void Attach(SDL_Window* window, const PixelRect& place);

  // Full screen on or off. The window's size changes: it needs a new picture.
  void ToggleFullscreen();
  // The window was moved or resized: its frame is fitted on the display once known, and its
  // place noted.
  void MovedOrResized();
  // The window was shown for the first time: its frame is to be fitted on the display.
  void Shown();

  // The window as it is now, to keep for the next run: its place when not full screen (the
  // last one it had), and whether it is full screen.
  WindowSettings CurrentSettings() const;

 private:
  // Without a window manager nobody carries out a request for full screen: the window covers
  // its display itself, without a frame, and goes back to its place after.
  void ToggleFullscreenByHand();
  // After such a change the window's real size decides the layout, even where SDL's own idea
  // of it is stale.
  void FollowWindowSize();
  void NoteWindowPlace();
  // Under a window manager, once the window is shown and its frame known: shrinks and moves the
  // window so that its frame lies on the display's usable area (a kept place is the window's
  // size; the frame comes on top of it).
  void FitFrameOnDisplay();

  SDL_Window* window_ = nullptr;
  std::optional<PixelRect> normal_place_;  // the window's last place when not full screen
  bool frame_to_fit_ = false;  // shown, and the window manager's frame not yet fitted on the display
  std::optional<PixelRect> place_before_full_screen_;  // full screen by hand: where to go back
};

}  // namespace qv::sdl
