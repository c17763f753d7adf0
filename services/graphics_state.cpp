/*
 * Restores macro defaults and centres the pen; viewport 0..639, 0..349 gives (320, 175).
 */
#include "services/graphics_state.h"

namespace qv {

void MacroReset() {
  GraphicsState& g = Graphics();
  g.macro_scale = 0;
  g.macro_rotation.reset();
  g.blind_pending = false;
  g.keep_pen_pending = false;
  g.pen_fraction_x = 128;
  g.pen_fraction_y = 128;
  g.pen_x = g.left + (g.right - g.left + 1) / 2;
  g.pen_y = g.top + (g.bottom - g.top + 1) / 2;
}

}  // namespace qv
