// The graphics viewport on the shared drawing state: setting, resetting and clearing it, and
// clearing the screen.
#include <algorithm>
#include <utility>

#include "machine/colours.h"
#include "machine/display.h"
#include "services/graphics_state.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "services/services_state.h"

namespace qv {
namespace {

// Fills the inclusive rectangle row by row; row y starts at y times the screen width, so with
// width 640 row 2 starts at pixel 1280. Coordinates are used unclipped, so callers pass a
// rectangle already on the screen, as the checks in SetViewport ensure.
void FillRectangle(int left, int top, int right, int bottom, std::uint8_t attribute) {
  Display& display = TheDisplay();
  for (int y = top; y <= bottom; ++y) {
    auto row = display.pixels.begin() + static_cast<std::ptrdiff_t>(y) * display.width_px();
    // The end iterator is right + 1 because both edges are inclusive.
    std::fill(row + left, row + right + 1, attribute);
  }
  // Marks the pixels as changed so anything comparing generations sees the new content.
  ++display.generation;
  ForgetPrintedUnder(left, top, right, bottom);
}

// A rectangle outline, the parts outside the screen left out.
void OutlineRectangle(int left, int top, int right, int bottom, std::uint8_t attribute) {
  Display& display = TheDisplay();
  const int width = display.width_px();
  const int height = display.height_px();
  // Clipping is per pixel because SetViewport draws its border one pixel outside the viewport,
  // e.g. at x = -1 when the viewport starts at x 0.
  auto plot = [&](int x, int y) {
    if (x >= 0 && x < width && y >= 0 && y < height) {
      display.pixels[static_cast<std::size_t>(y) * width + x] = attribute;
    }
  };
  // Corners are plotted twice, once by each loop, which leaves the same colour.
  for (int x = left; x <= right; ++x) {
    plot(x, top);
    plot(x, bottom);
  }
  for (int y = top; y <= bottom; ++y) {
    plot(left, y);
    plot(right, y);
  }
  ++display.generation;
}

// A window mapping follows its viewport: its scale factors are those of the new rectangle.
void RefitWindow(GraphicsState& graphics) {
  // Without a window mapping there are no scale factors to update.
  if (!graphics.window.has_value()) return;
  WindowMapping& window = *graphics.window;
  // The spans are right minus left and x2 minus x1, not pixel counts, so a viewport 0..639
  // contributes 639.
  window.scale_x = (graphics.right - graphics.left) / (window.x2 - window.x1);
  window.scale_y = (graphics.bottom - graphics.top) / (window.y2 - window.y1);
}

// Inclusive corners, so a 640 by 350 screen gives 0,0 to 639,349. Clearing viewport_set makes
// ClearScreen treat this as no viewport and move the text cursor home.
void SetWholeScreenViewport() {
  const Display& display = TheDisplay();
  GraphicsState& graphics = Graphics();
  graphics.left = 0;
  graphics.top = 0;
  graphics.right = display.width_px() - 1;
  graphics.bottom = display.height_px() - 1;
  RefitWindow(graphics);
  Services().viewport_set = false;
}

void PaintViewportBackground() {
  GraphicsState& graphics = Graphics();
  // Attribute 0 is the background; after painting, the drawing colour returns to the default
  // foreground and macro state is reset.
  FillRectangle(graphics.left, graphics.top, graphics.right, graphics.bottom, 0);
  graphics.current_colour = graphics.default_foreground;
  MacroReset();
}

}  // namespace

// Corners may come in any order: (639,39,121,0) becomes (121,0,639,39). On a text screen, or for a
// zero-width, zero-height or off-screen rectangle, it returns kInvalidArgument and nothing
// changes.
Outcome SetViewport(int x1, int y1, int x2, int y2, std::optional<int> fill,
                    std::optional<int> border) {
  CheckBetweenSteps();
  const Display& display = TheDisplay();
  if (!display.graphics()) return Outcome::kInvalidArgument;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2 || x1 < 0 || y1 < 0 || x2 >= display.width_px() ||
      y2 >= display.height_px()) {
    return Outcome::kInvalidArgument;
  }
  GraphicsState& graphics = Graphics();
  graphics.left = x1;
  graphics.top = y1;
  graphics.right = x2;
  graphics.bottom = y2;
  RefitWindow(graphics);
  // Marks a user viewport so ClearScreen clears only this rectangle and leaves the text cursor
  // alone.
  Services().viewport_set = true;
  if (fill.has_value()) {
    // The fill colour also becomes the current drawing colour.
    graphics.current_colour = ColourAttribute(*fill);
    FillRectangle(x1, y1, x2, y2, graphics.current_colour);
  }
  // The border surrounds the viewport one pixel outside it; parts beyond the screen edge are
  // skipped by OutlineRectangle.
  if (border.has_value()) OutlineRectangle(x1 - 1, y1 - 1, x2 + 1, y2 + 1, ColourAttribute(*border));
  MacroReset();
  return Outcome::kOk;
}

Outcome ResetViewport() {
  CheckBetweenSteps();
  if (!TheDisplay().graphics()) return Outcome::kInvalidArgument;
  SetWholeScreenViewport();
  MacroReset();
  return Outcome::kOk;
}

Outcome ClearViewport() {
  CheckBetweenSteps();
  // Unlike ResetViewport, a text screen is not an error here.
  if (!TheDisplay().graphics()) return Outcome::kOk;  // nothing to clear on the text screen
  PaintViewportBackground();
  return Outcome::kOk;
}

// Three cases: a graphics screen with a set viewport paints just that viewport; a graphics screen
// without one resets to the whole screen and paints it; a text screen clears its text rows. The
// last two also send the cursor to column 1 of the first row.
void ClearScreen() {
  CheckBetweenSteps();
  ServicesState& services = Services();
  if (TheDisplay().graphics() && services.viewport_set) {
    PaintViewportBackground();  // the text cursor stays where it is
    return;
  }
  if (TheDisplay().graphics()) {
    SetWholeScreenViewport();
    PaintViewportBackground();
  } else {
    ClearTextRows(services.first_row, services.last_row);
  }
  services.row = services.first_row;
  services.column = 1;
  services.pending_wrap = false;
}

}  // namespace qv
