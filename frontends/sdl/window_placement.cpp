/*
 * Keeps the window's place and size and switches full screen, under a window manager or by hand.
 * Attach must come first, since every other call acts on the stored window. Moves and resizes note
 * the framed place in normal_place_, which CurrentSettings hands out, except while full screen,
 * maximized or minimized. Shown arms a one-time fit of the frame onto the display's usable area,
 * done once the manager reports borders.
 */
#include "frontends/sdl/window_placement.h"

#include <algorithm>
#include <vector>

#include "frontends/sdl/x11_window.h"

namespace qv::sdl {
namespace {

std::vector<PixelRect> UsableDisplayAreas() {
  std::vector<PixelRect> areas;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect area{};
    // A display whose usable bounds fail falls back to its full bounds; one where both fail is
    // left out.
    if (SDL_GetDisplayUsableBounds(i, &area) != 0 && SDL_GetDisplayBounds(i, &area) != 0) continue;
    areas.push_back({area.x, area.y, area.w, area.h});
  }
  // With no display answering, a 1024x768 area keeps the opening place computable.
  if (areas.empty()) areas.push_back({0, 0, 1024, 768});
  return areas;
}

}  // namespace

PixelRect WindowPlacement::OpeningPlace(const WindowSettings& kept) {
  const std::vector<PixelRect> areas = UsableDisplayAreas();
  return RestoredWindow(kept, areas, InitialWindow(areas.front()));
}

void WindowPlacement::Attach(SDL_Window* window, const PixelRect& place) {
  window_ = window;
  normal_place_ = place;
}

void WindowPlacement::ToggleFullscreen() {
  // Only a definite "no manager" on X11 goes by hand: an empty answer (not X11) compares unequal
  // to false and takes SDL's full screen.
  if (HasWindowManager(window_) == false) {
    ToggleFullscreenByHand();
    return;
  }
  const bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowPlacement::MovedOrResized() {
  FitFrameOnDisplay();
  NoteWindowPlace();
}

void WindowPlacement::Shown() {
  frame_to_fit_ = true;
  FitFrameOnDisplay();
}

void WindowPlacement::ToggleFullscreenByHand() {
  if (!place_before_full_screen_) {
    PixelRect place;
    SDL_GetWindowPosition(window_, &place.x, &place.y);
    SDL_GetWindowSize(window_, &place.w, &place.h);
    // The X server's place is preferred, since SDL's may be stale.
    place_before_full_screen_ = RealWindowPlace(window_).value_or(place);
    SDL_Rect display{};
    // A window whose display index is unknown (-1) is measured on display 0.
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

void WindowPlacement::FollowWindowSize() {
  const auto real = RealWindowPlace(window_);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (real && (real->w != w || real->h != h)) SDL_SetWindowSize(window_, real->w, real->h);
}

// Kept as the place the window is opened at next time: under a window manager that is where its
// frame goes, so the frame's corner is kept, not the picture's (that would move the window down
// and right by the frame at every start).
void WindowPlacement::NoteWindowPlace() {
  if (place_before_full_screen_) return;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  // These states are not the window's normal place and would spoil the next start.
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  PixelRect place;
  SDL_GetWindowPosition(window_, &place.x, &place.y);
  SDL_GetWindowSize(window_, &place.w, &place.h);
  int top = 0, left = 0, bottom = 0, right = 0;
  // Example: picture at (100, 130) under a 30-pixel title bar, no left border, keeps (100, 100).
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
    place.x -= left;
    place.y -= top;
  }
  normal_place_ = place;
}

void WindowPlacement::FitFrameOnDisplay() {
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
  // Cleared only here, so the fit waits for a known frame and then happens once per Shown.
  frame_to_fit_ = false;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &w, &h);
  // Example: usable area 0,0 1920x1040, borders top 30, sides and bottom 2, window 800x1100 at
  // (1800, 20): the size becomes 800x1008 and the place (1118, 30).
  const int fit_w = std::min(w, area.w - left - right);
  const int fit_h = std::min(h, area.h - top - bottom);
  // std::max keeps clamp's lower bound not above its upper one when the frame is wider than the
  // area.
  const int fit_x = std::clamp(x, area.x + left, std::max(area.x + left, area.x + area.w - right - fit_w));
  const int fit_y = std::clamp(y, area.y + top, std::max(area.y + top, area.y + area.h - bottom - fit_h));
  if (fit_w != w || fit_h != h) SDL_SetWindowSize(window_, fit_w, fit_h);
  if (fit_x != x || fit_y != y) SDL_SetWindowPosition(window_, fit_x, fit_y);
}

WindowSettings WindowPlacement::CurrentSettings() const {
  // Full screen by hand counts as full screen, though SDL's flags do not show it.
  const bool fullscreen = place_before_full_screen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  return {normal_place_, fullscreen};
}

}  // namespace qv::sdl
