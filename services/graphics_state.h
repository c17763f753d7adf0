// The one drawing state shared by the screen services and the graphics primitives: viewport,
// window mapping, pen with its sub-pixel fraction, colours and the drawing-macro state.
#pragma once

#include <cstdint>
#include <optional>

#include "machine/colours.h"
#include "machine/screen_geometry.h"
#include "services/attached_session.h"

namespace qv {

// Pixel width / height on a 4:3 monitor, used by rotated macro moves and default circles.
inline constexpr double kAspect350 = 187.0 / 256.0;
inline constexpr double kAspect480 = 1.0;
inline constexpr double ScreenAspect(Screen screen) {
  return screen == Screen::kEga350 ? kAspect350 : kAspect480;
}

enum class WindowForm : std::uint8_t { kYDown, kYUp };

struct WindowMapping {
  WindowForm form = WindowForm::kYDown;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // sorted: x1 < x2, y1 < y2
  double scale_x = 1, scale_y = 1;         // viewport pixels per window unit
};

struct MacroRotation {
  float cos_theta = 1.0F;
  float minus_sin_times_aspect = 0.0F;  // -sin(theta) * v
  float sin_over_aspect = 0.0F;         // sin(theta) / v
};

struct GraphicsState {
  // Viewport: inclusive screen-pixel rectangle; also the origin of integer coordinates.
  int left = 0, top = 0, right = 639, bottom = 349;
  std::optional<WindowMapping> window;
  int pen_x = 320, pen_y = 175;                 // absolute screen pixels, may lie anywhere
  std::uint8_t pen_fraction_x = 128, pen_fraction_y = 128;
  std::uint8_t current_colour = kWhite;
  std::uint8_t default_foreground = kWhite;
  std::uint8_t macro_scale = 0;                 // 0 = none, n = moves times n/4
  std::optional<MacroRotation> macro_rotation;  // none until an angle is set
  bool blind_pending = false;
  bool keep_pen_pending = false;
};

inline GraphicsState& Graphics() { return *session_detail::Attached().graphics; }

// Scale 0, no rotation, prefixes cleared, pen fractions 128, pen at the viewport's centre.
// Every viewport operation and every screen switch performs it.
void MacroReset();

}  // namespace qv
