/*
 * Checks how user folders are found. PicturesFolderIn parses the text of a user-dirs file against
 * a given home. ConfigFolder, PicturesFolder and ShortenedPath read HOME and XDG_CONFIG_HOME from
 * the process environment, which the second test sets and then restores.
 */
#include "platform/sdl/user_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qv::sdl {
namespace {

TEST(UserFolders, PicturesFolderFromUserDirs) {
  const std::filesystem::path home = "/home/nell";
  struct Case {
    const char* text;
    std::optional<std::filesystem::path> folder;
  };
  // $HOME is replaced only as a whole word, and a trailing slash is kept. Leading blanks are
  // allowed. An unquoted relative value or empty text gives nullopt.
  const Case cases[] = {
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       "/home/nell/Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/photos/\"\n", "/srv/photos/"},
      {"  XDG_PICTURES_DIR=\"$HOME\"\n", "/home/nell"},
      {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", std::nullopt},  // not $HOME
      {"XDG_PICTURES_DIR=relative\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PicturesFolderIn(c.text, home), c.folder) << c.text;
}

TEST(UserFolders, FoldersFollowTheEnvironment) {
  const char* home = std::getenv("HOME");
  const std::string saved_home = home ? home : "";
  // setenv changes the whole process's environment, so it is put back at the end of the test.
  setenv("HOME", "/tmp/qv-home", 1);
  setenv("XDG_CONFIG_HOME", "/tmp/qv-config", 1);
  EXPECT_EQ(ConfigFolder(), "/tmp/qv-config");
  EXPECT_EQ(PicturesFolder(), "/tmp/qv-home/Pictures");  // no user-dirs.dirs there
  // Home is shortened to "~" only when a path separator follows it, so /tmp/qv-homework keeps its
  // full path.
  EXPECT_EQ(ShortenedPath("/tmp/qv-home/Pictures/a.png"), "~/Pictures/a.png");
  EXPECT_EQ(ShortenedPath("/tmp/qv-homework/a.png"), "/tmp/qv-homework/a.png");
  setenv("XDG_CONFIG_HOME", "relative/config", 1);  // not absolute: ignored
  EXPECT_EQ(ConfigFolder(), "/tmp/qv-home/.config");
  unsetenv("XDG_CONFIG_HOME");
  if (home) setenv("HOME", saved_home.c_str(), 1);
}

}  // namespace
}  // namespace qv::sdl
