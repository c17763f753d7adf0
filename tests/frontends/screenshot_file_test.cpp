/*
 * Tests screenshot files. ScreenshotFileName builds a name from a screen label, a time and a
 * counter, and leaves the counter off when it is 1. SaveScreenshot makes the folder if needed,
 * writes the display's monitor picture as a PNG, and takes the next counter instead of replacing
 * an existing file. ATime supplies a fixed time, so the names can be compared exactly.
 */
#include "frontends/window/screenshot_file.h"

#include <gtest/gtest.h>

#include "machine/display.h"
#include "screen_files/image_io.h"
#include "screen_out/monitor_picture.h"
#include "tests/support/scratch_directory.h"

namespace qv::sdl {
namespace {

std::tm ATime() {
  std::tm time{};
  time.tm_year = 2026 - 1900;
  // tm_mon counts from 0, so 11 is December, which gives "2026-12-13" in the names.
  time.tm_mon = 11;
  time.tm_mday = 13;
  time.tm_hour = 9;
  time.tm_min = 5;
  time.tm_sec = 7;
  return time;
}

TEST(ScreenshotFile, NamedByScreenAndTime) {
  EXPECT_EQ(ScreenshotFileName("page-09", ATime(), 1), "quorvane-page-09-2026-12-13-09-05-07.png");
  EXPECT_EQ(ScreenshotFileName("index", ATime(), 3), "quorvane-index-2026-12-13-09-05-07-3.png");
}

TEST(ScreenshotFile, SavedAsTheMonitorPictureWithoutReplacingAnother) {
  const test::ScratchDirectory scratch("qv-shots");
  const auto folder = scratch.path() / "Pictures";
  Display display;
  // A non-blank cell, so comparing the PNG with MonitorPicture checks real content.
  display.cells[0] = {'Q', 0x1E};
  std::string error;
  const auto first = SaveScreenshot(display, "closing", folder, ATime(), error);  // makes the folder
  ASSERT_TRUE(first.has_value()) << error;
  const auto second = SaveScreenshot(display, "closing", folder, ATime(), error);
  ASSERT_TRUE(second.has_value()) << error;
  EXPECT_EQ(first->filename(), "quorvane-closing-2026-12-13-09-05-07.png");
  EXPECT_EQ(second->filename(), "quorvane-closing-2026-12-13-09-05-07-2.png");
  EXPECT_EQ(ReadPng(first->string()), MonitorPicture(display));
}

}  // namespace
}  // namespace qv::sdl
