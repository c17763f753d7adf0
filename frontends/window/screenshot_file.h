// Screenshots: what the window shows, saved as a 4:3 picture in the user's pictures folder.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "machine/display.h"

namespace qv::sdl {

// "quorvane-page-09-2025-01-09-14-30-12.png" for the screen named "page-09" at that local
// time; a second one in the same second gets "-2", then "-3", ... (`attempt` 1, 2, ...).
std::string ScreenshotFileName(std::string_view screen_file_name, const std::tm& local_time, int attempt);

// Saves the display as the monitor showed it (MonitorPicture, 1280x960) into `folder`, making
// the folder when it is missing; never replaces a file. The path written, or nullopt with
// `error` saying why.
std::optional<std::filesystem::path> SaveScreenshot(const Display& display, std::string_view screen_file_name,
                                                    const std::filesystem::path& folder, const std::tm& local_time,
                                                    std::string& error);

}  // namespace qv::sdl
