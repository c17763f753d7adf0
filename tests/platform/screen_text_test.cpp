/*
 * Checks ScreenText, which reads the display back as UTF-8 lines. On the graphics screen it gives
 * what was printed, with shading as blanks and trailing blanks dropped. On the text screen it maps
 * each cell through code page 437. Each test starts from a fresh Session.
 */
#include "platform/screen_text.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "tests/support/session.h"

namespace qv {
namespace {

TEST(ScreenText, GraphicsScreenReadsWhatWasPrintedWithoutShadingOrTrailingBlanks) {
  test::Session session;
  SetScreenMode(Screen::kEga350);
  SetTextCursor(2, 3);
  PrintText("\xAF+\xAE NextPage   ");  // » + «
  SetTextCursor(5, 1);
  PrintText("\xB0\xB0\xB0 ad");         // shading reads as blanks
  // Row 1 is empty and does not appear, and rows 3 and 4 are empty lines. The three shading cells
  // plus the space make the four blanks before "ad".
  EXPECT_EQ(ScreenText(TheDisplay()), "  \u00bb+\u00ab NextPage\n\n\n    ad");
}

TEST(ScreenText, TextScreenReadsItsCells) {
  test::Session session;
  SetScreenMode(Screen::kText);
  SetTextCursor(1, 1);
  PrintText("\xC9\xCD\xBB");  // a box corner and edge
  EXPECT_EQ(ScreenText(TheDisplay()), "\u2554\u2550\u2557");
}

}  // namespace
}  // namespace qv
