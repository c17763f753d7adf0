#include "art/emblem.h"

#include "art/graphics.h"
#include "machine/colours.h"

namespace qv {

namespace {

// The leaf, from its top point: right-hand edge, the stem's bottom, left-hand edge back up;
// then straight down into the leaf and a red fill bounded by red.
constexpr const char* kLeafMacro[] = {
    "s9 c4 ta-165 d-5 ta-67 d-2 ta-22 d5",
    "ta-45 u4 ta-180 d-2 ta-247 d4",
    "ta-202 d-4 ta-180 r-2 ta-45 u-4",
    "ta-158 d-2 ta-100 d5 ta-175 d-7",
    "ta L2",
    "ta175 u-7 ta100 d-5 ta158 d2",
    "ta45 u4 ta180 r-2 ta202 d4",
    "ta247 d-4 ta-180 u-2 ta45 d4",
    "ta22 u5 ta67 u-2 ta165 u-5",
    "ta bd12 p4,4",
};

}  // namespace

void DrawFrameEmblem() {
  // Each step stands alone: a failing one is skipped and the next goes on.
  SetViewport(0, 0, 120, 39, kWhite);
  DrawLine(IntPoint{30, 0}, IntPoint{30, 39}, kRed);
  DrawLine(IntPoint{90, 0}, IntPoint{90, 39}, kRed);
  FloodFill(IntPoint{1, 1}, kRed);
  FloodFill(IntPoint{110, 10}, kRed);
  SetWindow(0, 0, 639, 349, WindowForm::kYDown);
  PlotPoint(RealPoint{320, 2});
  std::string leaf;
  for (const char* piece : kLeafMacro) leaf += piece;
  RunDrawMacro(leaf);
  ResetWindow();
}

}  // namespace qv
