// The emblem icon is drawn in a session of its own: a reader running around it is left as it
// was, and nothing keeps the icon's backend once it is made.
#include "apps/desktop/emblem_icon.h"

#include <gtest/gtest.h>

#include "machine/backend.h"
#include "reader/reader_state.h"
#include "services/machine.h"
#include "tests/support/session.h"

namespace qv {
namespace {

TEST(EmblemIconSession, DrawnOffScreenWhileTheReaderRunsAndLeavesItAsItWas) {
  const RgbImage alone = EmblemIcon(16);
  test::Session reader("{Enter}");
  ASSERT_EQ(reader.RunWholeReader(), test::RunEnd::kScriptUsedUp);  // waiting on the help screen
  const Display shown = TheDisplay();
  const PageState page = ThePage();
  const int bells = reader.backend().bell_count();

  const RgbImage icon = EmblemIcon(16);

  EXPECT_EQ(icon.pixels, alone.pixels);
  EXPECT_EQ(&TheBackend(), &reader.backend());
  EXPECT_EQ(TheDisplay().screen, shown.screen);
  EXPECT_EQ(TheDisplay().pixels, shown.pixels);
  EXPECT_EQ(TheDisplay().printed, shown.printed);
  EXPECT_EQ(TheDisplay().generation, shown.generation);
  EXPECT_EQ(ThePage().currentPage, page.currentPage);
  EXPECT_EQ(ThePage().currentSection, page.currentSection);
  TheBackend().Bell();
  EXPECT_EQ(reader.backend().bell_count(), bells + 1);
}

// The icon's backend lived on its stack: after it, no backend of it may be reached (a stale one
// is a stack use after return under the address sanitizer).
TEST(EmblemIconSession, LeavesNoBackendBehind) {
  EmblemIcon(16);
  TheBackend().Bell();
  EXPECT_THROW(TheBackend().WaitForKey(TheDisplay(), TheKeyboard()), ReaderStop);
}

}  // namespace
}  // namespace qv
