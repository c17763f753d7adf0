// The window as the user left it, kept between runs in the config folder: its size, its
// position and whether it was full screen. A small text file of "name=value" lines.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/window/view_layout.h"

namespace qv::sdl {

struct WindowSettings {
  std::optional<PixelRect> window;  // the window's place when not full screen
  bool fullscreen = false;
  bool operator==(const WindowSettings&) const = default;
};

// ~/.config/quorvane/window.conf (or under $XDG_CONFIG_HOME); empty without a home.
std::filesystem::path WindowSettingsPath();

std::string FormatWindowSettings(const WindowSettings& settings);
// nullopt with `problem` set (a few words, with the line) when the text is not such a file:
// a line that is not "name=value", a value out of range, a name given twice. Names it does
// not know are passed over, so a later version's file still reads.
std::optional<WindowSettings> ParseWindowSettings(std::string_view text, std::string& problem);

enum class SettingsRead { kRead, kMissing, kUnusable };
// Reads the file at `path`. kMissing when there is none (the first run); kUnusable with
// `problem` set when it cannot be read or is not a settings file.
SettingsRead ReadWindowSettings(const std::filesystem::path& path, WindowSettings& settings, std::string& problem);
// Writes the file safely (a new file, then renamed), making its folder when needed. What is at
// `path` that does not read as settings (another text, a pipe, a device, a folder, or a link to
// one) is never written over, through or opened: it is first renamed to `path` + ".unread",
// reported in `set_aside`; where that name is taken, nothing is written. A symbolic link to
// settings is replaced by a file, never written through (the file it points to stays as it was).
bool WriteWindowSettings(const std::filesystem::path& path, const WindowSettings& settings, std::string& error,
                         std::filesystem::path* set_aside = nullptr);

// Where to open the window: the kept place when enough of it (its top edge, where a title bar
// is grabbed) still lies on one of `displays`, shrunk and moved onto that display if it no
// longer fits there; else the kept size, no larger than the first
// display's usable area, centred there; without a kept place, `fallback`.
PixelRect RestoredWindow(const WindowSettings& settings, const std::vector<PixelRect>& displays,
                         const PixelRect& fallback);

}  // namespace qv::sdl
