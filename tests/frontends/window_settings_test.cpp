/*
 * Checks the window settings code in four parts. FormatWindowSettings and ParseWindowSettings must
 * round-trip a kept place and a fullscreen flag. ParseWindowSettings refuses damaged text with a
 * message naming the line. ReadWindowSettings and WriteWindowSettings must cope with a missing,
 * unusable or occupied settings path, and RestoredWindow fits a kept place onto the displays
 * present. The file tests share a fixture that gives each test its own scratch folder, and the
 * occupied-path tests run read, write, then read again, so the write meets exactly what the read
 * refused.
 */
#include "frontends/window/window_settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "tests/support/scratch_directory.h"

namespace qv::sdl {
namespace {

namespace fs = std::filesystem;

TEST(WindowSettings, WrittenTextReadsBackTheSame) {
  // Three shapes, each of which must come back unchanged: a negative x, a place past the first
  // display's width, and no kept place at all with fullscreen off.
  for (const WindowSettings& settings : {WindowSettings{PixelRect{-40, 30, 1280, 960}, true},
                                         WindowSettings{PixelRect{2000, 0, 924, 693}, false},
                                         WindowSettings{std::nullopt, false}}) {
    std::string problem;
    // The parser is fed the formatter's own output; on failure it fills problem, which the
    // assertion prints.
    const auto read = ParseWindowSettings(FormatWindowSettings(settings), problem);
    ASSERT_TRUE(read.has_value()) << problem;
    EXPECT_EQ(*read, settings);
  }
}

// One refused text: name becomes the test's suffix, text is what the parser gets, and problem is
// the exact message it must leave.
struct BadCase {
  const char* name;
  const char* text;
  const char* problem;
};

class CorruptSettings : public testing::TestWithParam<BadCase> {};

// Refusing is not enough: the message must match exactly, so the reported line and wording are
// both pinned.
TEST_P(CorruptSettings, AreRefusedWithTheLine) {
  std::string problem;
  EXPECT_FALSE(ParseWindowSettings(GetParam().text, problem).has_value());
  EXPECT_EQ(problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CorruptSettings,
    testing::Values(BadCase{"NotNameValue", "# ok\nwidth 640\n", "line 2: not name=value"},
                    BadCase{"Binary", "\x89PNG\r\n\x1a\n", "line 1: not name=value"},
                    BadCase{"NotANumber", "width=wide\n", "line 1: bad width"},
                    BadCase{"TooSmall", "height=3\n", "line 1: bad height"},
                    BadCase{"FarAway", "x=99999999\n", "line 1: bad x"},
                    BadCase{"Twice", "x=1\nx=2\n", "line 2: x given twice"},
                    BadCase{"FullscreenWord", "fullscreen=maybe\n", "line 1: fullscreen is neither yes nor no"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// The "scale" line is not refused; it is skipped. With x, y and width but no height, there is no
// kept place, yet fullscreen is still taken.
TEST(WindowSettings, NamesOfALaterVersionArePassedOverAndAPartialPlaceIsNone) {
  std::string problem;
  const auto read = ParseWindowSettings("x=10\ny=20\nwidth=800\nscale = 2\nfullscreen=yes\n", problem);
  ASSERT_TRUE(read.has_value()) << problem;
  EXPECT_EQ(read->window, std::nullopt);  // no height: no place
  EXPECT_TRUE(read->fullscreen);
}

// folder_ is a reference into scratch_, so scratch_ must stay declared first to be constructed
// before folder_ binds to its path.
class WindowSettingsFile : public testing::Test {
 protected:
  test::ScratchDirectory scratch_{"qv-settings"};
  const fs::path& folder_ = scratch_.path();
};

// Reading before any write reports kMissing, not kUnusable. The write must also create the missing
// parent folder under the scratch folder.
TEST_F(WindowSettingsFile, RoundTripMakesTheFolderAndAMissingFileIsNoProblem) {
  const fs::path path = folder_ / "quorvane" / "window.conf";
  WindowSettings read;
  std::string problem;
  EXPECT_EQ(ReadWindowSettings(path, read, problem), SettingsRead::kMissing);
  const WindowSettings settings{PixelRect{100, 50, 1024, 768}, false};
  ASSERT_TRUE(WriteWindowSettings(path, settings, problem)) << problem;
  EXPECT_EQ(ReadWindowSettings(path, read, problem), SettingsRead::kRead) << problem;
  EXPECT_EQ(read, settings);
}

// Three unusable cases: a directory, a file with control bytes on its second line, and a file of
// 100000 comment characters. Each is refused, and read stays default-constructed throughout, so a
// refusal never leaves partial values behind.
TEST_F(WindowSettingsFile, UnreadableOrCorruptFilesAreUnusableWithAReason) {
  WindowSettings read;
  std::string problem;
  fs::create_directories(folder_ / "a folder");
  EXPECT_EQ(ReadWindowSettings(folder_ / "a folder", read, problem), SettingsRead::kUnusable);
  EXPECT_EQ(problem, "not a regular file");
  std::ofstream(folder_ / "corrupt") << "width=640\n\x01\x02\x03\n";
  EXPECT_EQ(ReadWindowSettings(folder_ / "corrupt", read, problem), SettingsRead::kUnusable);
  EXPECT_EQ(problem, "line 2: not name=value");
  std::ofstream(folder_ / "huge") << std::string(100000, '#');
  EXPECT_EQ(ReadWindowSettings(folder_ / "huge", read, problem), SettingsRead::kUnusable);
  EXPECT_EQ(read, WindowSettings{});  // nothing taken from any of them
}

// What the user put where the settings go is never lost, written through or waited on: each
// kind is read as unusable without blocking, kept aside at the end, and the settings written.
struct OccupantCase {
  // Builds the occupant at path; folder is where any extra file it needs, such as a link target,
  // goes.
  const char* name;
  std::function<void(const fs::path& path, const fs::path& folder)> make;
};

// Lets gtest print a case by its name instead of the bytes of the std::function member.
void PrintTo(const OccupantCase& c, std::ostream* out) { *out << c.name; }

// Joins the scratch-folder fixture with a parameter, so each occupant gets a fresh folder.
class SettingsPathTakenBy : public WindowSettingsFile, public testing::WithParamInterface<OccupantCase> {};

// Each occupant must read as kUnusable without blocking. The write must then move it to
// "window.conf.unread" and report that path through aside. The new settings must then read back.
TEST_P(SettingsPathTakenBy, IsKeptAsideAndTheSettingsWritten) {
  const fs::path path = folder_ / "window.conf";
  GetParam().make(path, folder_);
  // symlink_status does not follow links, so this records the kind of the occupant itself: link,
  // fifo, directory or regular file.
  const auto before = fs::symlink_status(path).type();
  WindowSettings read;
  std::string problem;
  EXPECT_EQ(ReadWindowSettings(path, read, problem), SettingsRead::kUnusable);
  const WindowSettings settings{PixelRect{24, 50, 800, 600}, false};
  fs::path aside;
  ASSERT_TRUE(WriteWindowSettings(path, settings, problem, &aside)) << problem;
  EXPECT_EQ(aside, folder_ / "window.conf.unread");
  // The same kind at the aside path shows the occupant was renamed as it was, not copied or
  // followed.
  EXPECT_EQ(fs::symlink_status(aside).type(), before);  // the very thing, moved
  EXPECT_EQ(ReadWindowSettings(path, read, problem), SettingsRead::kRead) << problem;
  EXPECT_EQ(read, settings);
  // Only the link case makes notes.txt; its text must be unchanged, so the write did not go
  // through the link.
  if (fs::exists(folder_ / "notes.txt")) {
    std::ifstream notes(folder_ / "notes.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(notes), {}), "call Pell at 555-0142\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Occupants, SettingsPathTakenBy,
    testing::Values(
        OccupantCase{"OtherText", [](const fs::path& path, const fs::path&) { std::ofstream(path) << "hello\n"; }},
        OccupantCase{"LinkToNotes",
                     [](const fs::path& path, const fs::path& folder) {
                       // A link to an ordinary file of unrelated text: readable, but not settings.
                       std::ofstream(folder / "notes.txt") << "call Pell at 555-0142\n";
                       fs::create_symlink(folder / "notes.txt", path);
                     }},
        OccupantCase{"Fifo", [](const fs::path& path, const fs::path&) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        OccupantCase{"LinkToDevice", [](const fs::path& path, const fs::path&) { fs::create_symlink("/dev/zero", path); }},
        OccupantCase{"Folder", [](const fs::path& path, const fs::path&) { fs::create_directory(path); }}),
    [](const testing::TestParamInfo<OccupantCase>& info) { return std::string(info.param.name); });

// A link whose target holds valid settings reads as kRead. Writing then replaces the link with a
// regular file. Nothing is set aside, since nothing was unusable, and the target keeps its text.
TEST_F(WindowSettingsFile, ALinkToSettingsIsReplacedNotWrittenThrough) {
  const fs::path path = folder_ / "window.conf";
  const fs::path target = folder_ / "shared.conf";
  const std::string shared = FormatWindowSettings({PixelRect{0, 0, 640, 480}, true});
  std::ofstream(target) << shared;
  fs::create_symlink(target, path);
  WindowSettings read;
  std::string problem;
  EXPECT_EQ(ReadWindowSettings(path, read, problem), SettingsRead::kRead) << problem;
  fs::path aside;
  ASSERT_TRUE(WriteWindowSettings(path, {PixelRect{5, 6, 700, 500}, false}, problem, &aside)) << problem;
  EXPECT_TRUE(aside.empty());
  EXPECT_FALSE(fs::is_symlink(path));
  std::ifstream kept(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), shared);
}

// When the aside name is already taken, the write fails and names that path in problem. The user's
// file at the settings path stays as it was.
TEST_F(WindowSettingsFile, WhatCannotBeKeptAsideIsLeftAndNothingWritten) {
  const fs::path path = folder_ / "window.conf";
  std::ofstream(path) << "mine\n";
  std::ofstream(folder_ / "window.conf.unread") << "older\n";
  std::string problem;
  EXPECT_FALSE(WriteWindowSettings(path, {PixelRect{5, 6, 700, 500}, false}, problem));
  EXPECT_NE(problem.find("window.conf.unread"), std::string::npos) << problem;
  std::ifstream mine(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(mine), {}), "mine\n");
}

// Traces. Empty settings give the fallback. A place at x 2000, y 100 has its top on the second
// display (x 1920 to 3200), so it is kept. With only the first display it is centred: (1920 − 800)
// / 2 = 560 and (1080 − 600) / 2 = 240. On a 1366×768 display, the height 852 is cut to 768 and y
// moves to 0, while x 153 stays.
TEST(WindowSettings, KeptPlaceIsUsedOnlyWhileItsTopLiesOnADisplay) {
  const std::vector<PixelRect> displays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  const PixelRect fallback{10, 10, 640, 480};
  EXPECT_EQ(RestoredWindow({}, displays, fallback), fallback);
  const WindowSettings on_second{PixelRect{2000, 100, 800, 600}, false};
  EXPECT_EQ(RestoredWindow(on_second, displays, fallback), *on_second.window);
  // The second display is gone: the kept size, centred on the first.
  EXPECT_EQ(RestoredWindow(on_second, {displays[0]}, fallback), (PixelRect{560, 240, 800, 600}));
  // Left on a larger screen, opened on a laptop's: no larger than the display, kept on it.
  EXPECT_EQ(RestoredWindow({PixelRect{153, 44, 1136, 852}, false}, {{0, 0, 1366, 768}}, fallback),
            (PixelRect{153, 0, 1136, 768}));
  // A width of 1500 is cut to the display's 1366, forcing x to 0, while y 10 and height 700
  // already fit. In the last case the top lies at y −500, above the display, and the 3000×2000
  // size is too big, so the result is the whole display.
  EXPECT_EQ(RestoredWindow({PixelRect{1000, 10, 1500, 700}, false}, {{0, 0, 1366, 768}}, fallback),
            (PixelRect{0, 10, 1366, 700}));
  // Only a sliver of the top on the display: too little to grab; too big: shrunk to fit.
  EXPECT_EQ(RestoredWindow({PixelRect{1900, -500, 3000, 2000}, false}, {displays[0]}, fallback),
            (PixelRect{0, 0, 1920, 1080}));
}

}  // namespace
}  // namespace qv::sdl
