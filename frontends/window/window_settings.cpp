/*
 * Keeps the window's place between runs as a small text file of name=value lines.
 * FormatWindowSettings and ParseWindowSettings turn settings into that text and back, and
 * ReadWindowSettings reads through ReadSmallFile before parsing. WriteWindowSettings first reads
 * what is already at the path to decide whether to rename it aside or unlink a link, and only then
 * writes. RestoredWindow turns parsed settings and the current displays into the place to open the
 * window.
 */
#include "frontends/window/window_settings.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "frontends/window/small_file.h"
#include "frontends/window/user_folders.h"
#include "screen_files/safe_file_write.h"

namespace qv::sdl {
namespace {

constexpr int kSmallestSide_px = 100;
constexpr int kLargestSide_px = 32768;
// Bounds for x and y when parsing, with 100 to 32768 for width and height.
constexpr int kFarthest_px = 1 << 20;  // positions beyond any real desktop
// Size cap handed to ReadSmallFile, well above any file FormatWindowSettings writes.
constexpr std::size_t kLargestFile = 4096;
constexpr int kGrip_px = 32;  // the part of the window's top that must stay on a display
constexpr char kSetAsideSuffix[] = ".unread";

// The whole text must be the number: "12x" leaves end short of the text's end and fails. A value
// outside int gives an error code, so nullopt too.
std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Strips CR as well, so a file saved with CR LF line ends still parses; a blank line becomes empty
// and is skipped.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Whether enough of `grip` lies on `display` to grab it there with the mouse.
bool Graspable(const PixelRect& grip, const PixelRect& display) {
  // Overlap of the two rectangles on each axis, negative when they are apart. For example, a grip
  // at x=1900, 800 wide, on a display from 0 to 1920 overlaps by only 20.
  const int w = std::min(grip.x + grip.w, display.x + display.w) - std::max(grip.x, display.x);
  const int h = std::min(grip.y + grip.h, display.y + display.h) - std::max(grip.y, display.y);
  // At least 64 by 16 pixels must overlap, or the whole grip where it is smaller than that.
  return w >= std::min(grip.w, 64) && h >= std::min(grip.h, 16);
}

}  // namespace

std::filesystem::path WindowSettingsPath() {
  const std::filesystem::path config = ConfigFolder();
  return config.empty() ? config : config / "quorvane" / "window.conf";
}

std::string FormatWindowSettings(const WindowSettings& settings) {
  std::string text = "# The Quorvane: the window as it was last left. Deleting this file forgets it.\n";
  if (settings.window) {
    text += "x=" + std::to_string(settings.window->x) + "\n";
    text += "y=" + std::to_string(settings.window->y) + "\n";
    text += "width=" + std::to_string(settings.window->w) + "\n";
    text += "height=" + std::to_string(settings.window->h) + "\n";
  }
  text += std::string("fullscreen=") + (settings.fullscreen ? "yes" : "no") + "\n";
  return text;
}

std::optional<WindowSettings> ParseWindowSettings(std::string_view text, std::string& problem) {
  WindowSettings settings;
  std::optional<int> x, y, w, h;
  std::optional<bool> fullscreen;
  // Counts every line, comments and blank ones included, so a problem names the line an editor
  // shows.
  int line_number = 0;
  while (!text.empty()) {
    ++line_number;
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    // A last line with no newline is consumed whole, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line[0] == '#') continue;
    const std::size_t equals = line.find('=');
    const auto fail = [&](const std::string& what) {
      problem = "line " + std::to_string(line_number) + ": " + what;
      return std::nullopt;
    };
    if (equals == std::string_view::npos) return fail("not name=value");
    const std::string_view name = Trimmed(line.substr(0, equals));
    const std::string_view value = Trimmed(line.substr(equals + 1));
    // Points at whichever of the four numbers the name selects, so one branch checks repeats and
    // ranges for all of them.
    std::optional<int>* number = name == "x" ? &x : name == "y" ? &y : name == "width" ? &w : name == "height" ? &h : nullptr;
    if (number != nullptr) {
      if (number->has_value()) return fail(std::string(name) + " given twice");
      *number = ParseNumber(value);
      const bool side = number == &w || number == &h;
      const int low = side ? kSmallestSide_px : -kFarthest_px;
      const int high = side ? kLargestSide_px : kFarthest_px;
      if (!number->has_value() || **number < low || **number > high) return fail("bad " + std::string(name));
    } else if (name == "fullscreen") {
      if (fullscreen) return fail("fullscreen given twice");
      if (value != "yes" && value != "no") return fail("fullscreen is neither yes nor no");
      fullscreen = value == "yes";
    } else if (name.empty() || name.find_first_of(" \t") != std::string_view::npos) {
      return fail("not name=value");
    }
  }
  // A place is kept only when all four numbers are given; a partial set is dropped without a
  // problem.
  if (x && y && w && h) settings.window = PixelRect{*x, *y, *w, *h};
  settings.fullscreen = fullscreen.value_or(false);
  return settings;
}

SettingsRead ReadWindowSettings(const std::filesystem::path& path, WindowSettings& settings, std::string& problem) {
  std::string text;
  switch (ReadSmallFile(path, kLargestFile, text, problem)) {
    case SmallFileRead::kMissing: return SettingsRead::kMissing;
    case SmallFileRead::kUnusable: return SettingsRead::kUnusable;
    case SmallFileRead::kRead: break;
  }
  const auto parsed = ParseWindowSettings(text, problem);
  if (!parsed) return SettingsRead::kUnusable;
  settings = *parsed;
  return SettingsRead::kRead;
}

bool WriteWindowSettings(const std::filesystem::path& path, const WindowSettings& settings, std::string& error,
                         std::filesystem::path* set_aside) {
  std::error_code failure;
  std::filesystem::create_directories(path.parent_path(), failure);
  if (failure) {
    error = failure.message();
    return false;
  }
  WindowSettings there;
  std::string problem;
  // kMissing and kRead both go on to write; only text that fails to read or parse is set aside.
  if (ReadWindowSettings(path, there, problem) == SettingsRead::kUnusable) {
    // Not a settings file (another text, a pipe, a folder, a link to any of them): what the
    // user put there is kept under another name, never written over or through.
    std::filesystem::path aside = path;
    aside += kSetAsideSuffix;
    // RENAME_NOREPLACE makes the rename fail when the .unread name already exists, so an earlier
    // set-aside file is never replaced.
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0) {
      error = "it holds something else (" + problem + "), and " + aside.string() +
              " to keep that is not free: " + std::strerror(errno);
      return false;
    }
    if (set_aside != nullptr) *set_aside = aside;
  } else if (std::filesystem::is_symlink(path, failure) && unlink(path.c_str()) != 0) {
    // A link to settings is replaced by the settings themselves, never written through.
    error = std::strerror(errno);
    return false;
  }
  const WriteOutcome written = WriteFileSafely(path.string(), FormatWindowSettings(settings));
  error = written.error;
  return static_cast<bool>(written);
}

PixelRect RestoredWindow(const WindowSettings& settings, const std::vector<PixelRect>& displays,
                         const PixelRect& fallback) {
  if (!settings.window || displays.empty()) return fallback;
  const PixelRect& kept = *settings.window;
  // The top strip, at most 32 pixels high, where a title bar is grabbed.
  const PixelRect grip{kept.x, kept.y, kept.w, std::min(kept.h, kGrip_px)};
  for (const PixelRect& display : displays) {
    if (!Graspable(grip, display)) continue;
    // As it was left, unless it no longer fits the display (a smaller screen or resolution):
    // then no larger than the display, moved as little as keeps it on it.
    const int w = std::min(kept.w, display.w);
    const int h = std::min(kept.h, display.h);
    if (w == kept.w && h == kept.h) return kept;
    // For example, a 1000x800 window kept at (500,100) on a 1280x720 display becomes 1000x720 at
    // (280,0).
    return {std::clamp(kept.x, display.x, display.x + display.w - w),
            std::clamp(kept.y, display.y, display.y + display.h - h), w, h};
  }
  // No display holds the grip, so the kept size is centred on the first display: 800x600 on
  // 1920x1080 at (0,0) lands at (560,240).
  const PixelRect& home = displays.front();
  const int w = std::min(kept.w, home.w);
  const int h = std::min(kept.h, home.h);
  return {home.x + (home.w - w) / 2, home.y + (home.h - h) / 2, w, h};
}

}  // namespace qv::sdl
