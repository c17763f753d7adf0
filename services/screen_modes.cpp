// Switching screens, the text colours and the palette entry of the 640x350 screen.
#include "machine/colours.h"
#include "machine/display.h"
#include "services/graphics_state.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "services/services_state.h"

namespace qv {
namespace {

// The foreground a screen switch installs on graphics screens, and the graphics default colour on
// every screen.
constexpr int kGraphicsForeground = kWhite;
constexpr int kTextForeground = kLightGrey;

}  // namespace

Outcome SetScreenMode(Screen screen) {
  CheckBetweenSteps();
  Display& display = TheDisplay();
  // Asking for the screen already shown returns at once, so nothing is cleared and the cursor,
  // colours and viewports are kept.
  if (display.screen == screen) return Outcome::kOk;  // the shown screen stays as it is

  const ScreenGeometry geometry = GeometryOf(screen);
  display.screen = screen;
  // Graphics screens get a zeroed buffer of width times height pixels; text mode releases the
  // buffer's memory.
  if (display.graphics()) {
    display.pixels.assign(static_cast<std::size_t>(geometry.width_px) * geometry.height_px, 0);
  } else {
    display.pixels.clear();
    display.pixels.shrink_to_fit();
  }
  display.cells.fill(TextCell{});
  display.printed.fill(0);
  display.frame_rows.fill(false);
  display.ega_palette = kDefaultEgaPalette;
  // Marks the display as changed for the backend.
  ++display.generation;

  ServicesState& services = Services();
  // Resetting the whole services state also drops the cursor, pending wrap and viewport_set; the
  // text band then runs from row 1 to one above the last screen row, so a 25-row screen scrolls
  // rows 1 to 24.
  services = ServicesState{};
  services.first_row = 1;
  services.last_row = geometry.rows - 1;
  services.foreground = display.graphics() ? kGraphicsForeground : kTextForeground;

  GraphicsState& graphics = Graphics();
  graphics.left = 0;
  graphics.top = 0;
  graphics.right = geometry.width_px - 1;
  graphics.bottom = geometry.height_px - 1;
  graphics.window.reset();
  graphics.default_foreground = kGraphicsForeground;
  graphics.current_colour = kGraphicsForeground;
  MacroReset();
  return Outcome::kOk;
}

Outcome SetTextColour(int foreground, std::optional<int> background) {
  CheckBetweenSteps();
  ServicesState& services = Services();
  // On graphics screens any background, even an in-range one, is refused, and the foreground also
  // becomes the graphics default colour.
  if (TheDisplay().graphics()) {
    // The graphics screens have no text background: attribute 0 stands behind every glyph.
    if (background.has_value() || foreground < 0 || foreground > 15) {
      return Outcome::kInvalidArgument;
    }
    services.foreground = foreground;
    Graphics().default_foreground = static_cast<std::uint8_t>(foreground);
    return Outcome::kOk;
  }
  // In text mode an omitted background keeps the current one, and a refused call changes neither
  // colour.
  if (foreground < 0 || foreground > 31) return Outcome::kInvalidArgument;
  if (background.has_value() && (*background < 0 || *background > 15)) {
    return Outcome::kInvalidArgument;
  }
  services.foreground = foreground;
  if (background.has_value()) services.background = *background;
  return Outcome::kOk;
}

Outcome SetPaletteEntry(int attribute, int colour_number) {
  CheckBetweenSteps();
  Display& display = TheDisplay();
  // Only the 640x350 screen has a palette to change here; attributes 0 to 15 take colour numbers 0
  // to 63.
  if (display.screen != Screen::kEga350 || attribute < 0 || attribute > 15 ||
      colour_number < 0 || colour_number > 63) {
    return Outcome::kInvalidArgument;
  }
  display.ega_palette[attribute] = static_cast<std::uint8_t>(colour_number);
  ++display.generation;
  return Outcome::kOk;
}

}  // namespace qv
