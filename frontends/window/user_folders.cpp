/*
 * Finds the user's folders. HomeFolder comes from HOME or the password database, and ConfigFolder
 * from XDG_CONFIG_HOME or home/.config. PicturesFolder takes the pictures line of user-dirs.dirs
 * in the config folder, then the environment, then home/Pictures. ShortenedPath writes paths under
 * home with a tilde.
 */
#include "frontends/window/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "frontends/window/small_file.h"

namespace qv::sdl {
namespace {

std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // Relative values are ignored, so HOME="abc" falls back to the password database.
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

std::filesystem::path HomeFolder() {
  if (const auto home = AbsoluteFromEnvironment("HOME")) return *home;
  if (const passwd* account = getpwuid(getuid()); account != nullptr && account->pw_dir != nullptr) {
    return account->pw_dir;
  }
  // An empty path means no home was found.
  return {};
}

std::filesystem::path ConfigFolder() {
  if (const auto config = AbsoluteFromEnvironment("XDG_CONFIG_HOME")) return *config;
  const std::filesystem::path home = HomeFolder();
  // An empty home yields an empty config folder rather than a relative ".config".
  return home.empty() ? home : home / ".config";
}

std::optional<std::filesystem::path> PicturesFolderIn(std::string_view user_dirs, const std::filesystem::path& home) {
  std::optional<std::filesystem::path> folder;
  std::istringstream lines{std::string(user_dirs)};
  std::string line;
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  // Every matching line is read, and the last usable one wins.
  while (std::getline(lines, line)) {
    line.erase(0, line.find_first_not_of(" \t"));
    if (line.rfind(kKey, 0) != 0) continue;
    const std::size_t end = line.find('"', kKey.size());
    if (end == std::string::npos) continue;
    const std::string value = line.substr(kKey.size(), end - kKey.size());
    // Only "$HOME" alone or followed by '/' is replaced: "$HOME/Pictures" gives home/Pictures,
    // "$HOME" gives home, and "$HOMEX" is neither and is skipped.
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
      const std::string rest = value.substr(std::min<std::size_t>(6, value.size()));
      folder = rest.empty() ? home : home / rest;
    } else if (!value.empty() && value[0] == '/') {
      folder = std::filesystem::path(value);
    }
  }
  // Tidies the path, so "$HOME/a/../b" becomes home/b.
  if (folder) folder = folder->lexically_normal();
  return folder;
}

std::filesystem::path PicturesFolder() {
  const std::filesystem::path home = HomeFolder();
  // Without a home, the pictures folder is empty too.
  if (home.empty()) return home;
  // A few lines as a rule; read only as a regular file, and only so much, so that a link to a
  // device or a pipe in its place can neither hang nor flood the window.
  constexpr std::size_t kLargestUserDirs = 64 * 1024;
  std::string text, problem;
  if (ReadSmallFile(ConfigFolder() / "user-dirs.dirs", kLargestUserDirs, text, problem) == SmallFileRead::kRead) {
    if (const auto folder = PicturesFolderIn(text, home)) return *folder;
  }
  if (const auto folder = AbsoluteFromEnvironment("XDG_PICTURES_DIR")) return *folder;
  return home / "Pictures";
}

std::string ShortenedPath(const std::filesystem::path& path) {
  const std::string home = HomeFolder().string();
  const std::string text = path.string();
  // The trailing '/' stops home /home/a from shortening /home/ab. Home "/" is skipped, since every
  // absolute path starts with it. Example: /home/u/Pictures with home /home/u gives "~/Pictures".
  if (!home.empty() && home != "/" && text.rfind(home + "/", 0) == 0) return "~" + text.substr(home.size());
  return text;
}

}  // namespace qv::sdl
