#include "apps/desktop/emblem_icon.h"

#include "art/emblem.h"
#include "frontends/headless/headless_backend.h"
#include "machine/display.h"
#include "screen_out/monitor_picture.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "services/session.h"

namespace qv {
namespace {

// The emblem box is (0, 0)-(120, 39); its white band lies between the red lines at x 30 and
// 90. On a 4:3 monitor a pixel of the 640x350 screen is 480/350 as tall as it is wide, so the
// band's 40 rows are as tall as 55 columns are wide: the square around the leaf.
constexpr int kBoxHeightPx = 40;
constexpr int kSquareWidthPx = 55;
constexpr int kSquareLeftPx = 60 - kSquareWidthPx / 2;

}  // namespace

RgbImage EmblemIcon(int size_px) {
  // A session of its own, ended before its backend: the emblem is drawn off screen, and a
  // session attached around this call is left as it was.
  HeadlessBackend backend;
  const Session session(backend);
  SetScreenMode(Screen::kEga350);
  DrawFrameEmblem();
  const RgbImage screen = RenderShown(TheDisplay());
  RgbImage square{kSquareWidthPx, kBoxHeightPx, {}};
  for (int y = 0; y < kBoxHeightPx; ++y) {
    const auto row = screen.pixels.begin() + static_cast<std::ptrdiff_t>(y) * screen.width_px + kSquareLeftPx;
    square.pixels.insert(square.pixels.end(), row, row + kSquareWidthPx);
  }
  return ResizePicture(square, size_px, size_px);
}

}  // namespace qv
