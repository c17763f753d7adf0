/*
 * Runs the crossword page on the key script named by CW_SCRIPT (default "P"). It then renders the
 * display to an RGB image and writes it as a PNG, along with a second PNG of a 210×150 pixel area
 * starting at CW_X/CW_Y (default 60/40), enlarged four times.
 */
#include "tests/crossword/crossword_session.h"
#include "platform/image_io.h"
#include <cstdlib>
namespace qv::test {
TEST_F(CrosswordSession, ScratchShot) {
  RunUntilScriptEnds(std::getenv("CW_SCRIPT") ? std::getenv("CW_SCRIPT") : "P");
  RgbImage full = RenderShown(TheDisplay());
  WritePng("/tmp/cw/shot.png", full);
  int x0 = std::getenv("CW_X") ? atoi(std::getenv("CW_X")) : 60, y0 = std::getenv("CW_Y") ? atoi(std::getenv("CW_Y")) : 40;
  int w = 210, h = 150, s = 4;
  RgbImage crop{w * s, h * s, {}};
  // Output pixel (x, y) copies source (x0 + x/4, y0 + y/4) from the 640-wide image, pushed row by
  // row. For example, output (5, 9) copies source (x0 + 1, y0 + 2).
  for (int y = 0; y < h * s; ++y) for (int x = 0; x < w * s; ++x) crop.pixels.push_back(full.pixels[(y0 + y / s) * 640 + x0 + x / s]);
  WritePng("/tmp/cw/crop.png", crop);
}
}
