// Test helpers for the graphics primitives: a graphics screen with a fresh drawing state; the
// screen is read back with tests/support/screen.h.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/graphics.h"
#include "frontends/headless/headless_backend.h"
#include "machine/display.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "tests/support/screen.h"
#include "tests/support/session.h"

namespace qv::test {

// A headless session showing `screen` filled with `background`, viewport the whole screen,
// default foreground 15, macro state reset.
inline void UseGraphicsScreen(Screen screen, std::uint8_t background = 0) {
  static Session session;
  session.Start("");
  ASSERT_EQ(SetScreenMode(screen), Outcome::kOk);
  std::fill(TheDisplay().pixels.begin(), TheDisplay().pixels.end(), background);
}

// A viewport (inclusive screen pixels), without fill; it performs the macro reset.
inline void UseViewport(int left, int top, int right, int bottom) {
  ASSERT_EQ(SetViewport(left, top, right, bottom), Outcome::kOk);
}

inline void PutPen(int x, int y) {
  Graphics().pen_x = x;
  Graphics().pen_y = y;
}

}  // namespace qv::test
