/*
 * Tests where the window front end finds its folders. PicturesFolderIn reads the pictures entry
 * from user-dirs text. ConfigFolder and PicturesFolder follow HOME and XDG_CONFIG_HOME, and
 * PicturesFolder falls back to $HOME/Pictures. ShortenedPath writes the home prefix as "~".
 * ReadSmallFile reads only regular files up to a size limit. The tests that change the environment
 * unset XDG_CONFIG_HOME at the end and put HOME back when it was set.
 */
#include "frontends/window/user_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "frontends/window/small_file.h"
#include "tests/support/scratch_directory.h"

namespace qv::sdl {
namespace {

TEST(UserFolders, PicturesFolderFromUserDirs) {
  // A fixed home, so each "$HOME" expansion has a known result without any real folder.
  const std::filesystem::path home = "/home/nell";
  struct Case {
    const char* text;
    std::optional<std::filesystem::path> folder;
  };
  const Case cases[] = {
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       "/home/nell/Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/photos/\"\n", "/srv/photos/"},
      {"  XDG_PICTURES_DIR=\"$HOME\"\n", "/home/nell"},
      {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", std::nullopt},  // not $HOME
      {"XDG_PICTURES_DIR=relative\n", std::nullopt},
      {"", std::nullopt},
  };
  // Here a leading "$HOME" counts only when followed by "/" or the closing quote. The value must
  // be quoted and absolute; a trailing slash and leading spaces are kept as in the cases; empty
  // text gives nullopt.
  for (const Case& c : cases) EXPECT_EQ(PicturesFolderIn(c.text, home), c.folder) << c.text;
}

TEST(UserFolders, FoldersFollowTheEnvironment) {
  const char* home = std::getenv("HOME");
  // setenv changes the whole process's environment, so HOME is saved for restoring at the end.
  const std::string saved_home = home ? home : "";
  setenv("HOME", "/tmp/qv-home", 1);
  setenv("XDG_CONFIG_HOME", "/tmp/qv-config", 1);
  EXPECT_EQ(ConfigFolder(), "/tmp/qv-config");
  // user-dirs.dirs is looked up under XDG_CONFIG_HOME; with none there, the fallback is
  // $HOME/Pictures.
  EXPECT_EQ(PicturesFolder(), "/tmp/qv-home/Pictures");  // no user-dirs.dirs there
  EXPECT_EQ(ShortenedPath("/tmp/qv-home/Pictures/a.png"), "~/Pictures/a.png");
  // The prefix must end at a path boundary: "/tmp/qv-homework" is not inside "/tmp/qv-home".
  EXPECT_EQ(ShortenedPath("/tmp/qv-homework/a.png"), "/tmp/qv-homework/a.png");
  setenv("XDG_CONFIG_HOME", "relative/config", 1);  // not absolute: ignored
  EXPECT_EQ(ConfigFolder(), "/tmp/qv-home/.config");
  unsetenv("XDG_CONFIG_HOME");
  if (home) setenv("HOME", saved_home.c_str(), 1);
}

// user-dirs.dirs is read only as a small regular file: a link to an endless device or a pipe in
// its place gives the usual folder at once (before, F12 froze on them).
TEST(UserFolders, UserDirsThatIsNoFileIsPassedOver) {
  const test::ScratchDirectory scratch{"qv-user-dirs"};
  const char* home = std::getenv("HOME");
  const std::string saved_home = home ? home : "";
  setenv("HOME", scratch.path().c_str(), 1);
  setenv("XDG_CONFIG_HOME", scratch.path().c_str(), 1);
  const std::filesystem::path user_dirs = scratch.path() / "user-dirs.dirs";
  // A link to /dev/zero, which would give bytes without end if read.
  std::filesystem::create_symlink("/dev/zero", user_dirs);
  EXPECT_EQ(PicturesFolder(), scratch.path() / "Pictures");
  std::filesystem::remove(user_dirs);
  // A FIFO with no writer, which an ordinary open would wait on.
  ASSERT_EQ(mkfifo(user_dirs.c_str(), 0600), 0);
  EXPECT_EQ(PicturesFolder(), scratch.path() / "Pictures");
  std::filesystem::remove(user_dirs);
  {
    std::ofstream file(user_dirs);
    // 100 KiB of padding takes the file past its size limit, so even its valid line is ignored.
    file << "XDG_PICTURES_DIR=\"$HOME/Shots\"\n" << std::string(100 * 1024, '#');  // far past any real one
  }
  EXPECT_EQ(PicturesFolder(), scratch.path() / "Pictures");
  unsetenv("XDG_CONFIG_HOME");
  if (home) setenv("HOME", saved_home.c_str(), 1);
}

TEST(SmallFile, ReadsWholeRegularFilesOnly) {
  const test::ScratchDirectory scratch{"qv-small-file"};
  const std::filesystem::path path = scratch.path() / "a";
  std::string text, problem;
  // With a limit of 8, no file gives kMissing and exactly 8 bytes are read. A limit of 7 gives
  // kUnusable and leaves text empty, and so does a directory.
  EXPECT_EQ(ReadSmallFile(path, 8, text, problem), SmallFileRead::kMissing);
  std::ofstream(path) << "12345678";
  EXPECT_EQ(ReadSmallFile(path, 8, text, problem), SmallFileRead::kRead);
  EXPECT_EQ(text, "12345678");
  EXPECT_EQ(ReadSmallFile(path, 7, text, problem), SmallFileRead::kUnusable);
  EXPECT_EQ(problem, "larger than 7 bytes");
  EXPECT_EQ(text, "");
  EXPECT_EQ(ReadSmallFile(scratch.path(), 8, text, problem), SmallFileRead::kUnusable);
  EXPECT_EQ(problem, "not a regular file");
}

}  // namespace
}  // namespace qv::sdl
