#include "art/index_book.h"

#include <cstdint>
#include <string>

#include "art/graphics.h"
#include "machine/colours.h"

namespace qv {

namespace {

constexpr std::int16_t kBookScale = 6;   // one and a half times the unit
constexpr std::int16_t kBookAngle = 20;  // degrees counterclockwise

constexpr const char* kBookMacro[] = {
    // The right page, the spine and the left page.
    "c4 r60 d80 l60 bu2 u78 l60 d80 r60",
    // The edges of the page stack.
    "bd1 r62 u79 br2 d81 l128 u79 br2 d78 r62",
    // Up the spine: text lines to either side, each returning to the spine.
    "bu4 nr48 bu1 nl30 bu2 nr36 bu2 nl50 bu4 nr28 bu1 nl40",
    "bu2 nr54 bu4 nl38 bu2 nr42 bu1 nl48 bu1 nr56 bu1 nl34",
    "bu2 nr48 bu1 nl56 bu1 nr48 bu2 nl52 bu1 nr40 bu1 nl44",
    "bu2 nr48 bu1 nl40 bu2 nr38 bu1 nl56 bu1 nr44 bu2 nl38",
    "bu3 nr56 bu2 nl48 bu1 nr36 bu2 nl54 bu1 nr32 bu1 nl40",
    "bu2 nr40 bu1 nl54 bu1 nr48 bu1 nl50 bu2 nr40 bu1 nl46",
    "bu2 nr56 bu2 nl50 bu1 nr54 bu1 nl48 bu2 nr52 bu1 nl54",
    "bu2 nr44 bu1 nl48 bu2 nr42 bu1 nl36 bu1 nr48 bu1 nl50",
    // Just right of the spine: the pages turn brown between the red lines.
    "bu1 br2 p6,4",
};

}  // namespace

void DrawIndexBook() {
  // Each step stands alone: a failing one is skipped and the next goes on.
  ClearViewport();
  SetViewport(0, 40, 639, 306, kLightBlue);
  SetWindow(-100, -100, 100, 100, WindowForm::kYDown);
  PlotPoint(RealPoint{-60, -40});
  RunDrawMacro("s=" + MacroRef(kBookScale) + "ta=" + MacroRef(kBookAngle));
  std::string book;
  for (const char* piece : kBookMacro) book += piece;
  RunDrawMacro(book);
  ResetWindow();
}

}  // namespace qv
