/*
 * Names and writes screenshot files. ScreenshotFileName builds a name from the screen's name, a
 * local time stamp and an attempt number. SaveScreenshot encodes the monitor picture as PNG once,
 * then tries names in turn until a write of a new file succeeds.
 */
#include "frontends/window/screenshot_file.h"

#include <cstdio>

#include "machine/display.h"
#include "screen_files/image_io.h"
#include "screen_files/safe_file_write.h"
#include "screen_out/monitor_picture.h"

namespace qv::sdl {
namespace {

constexpr int kAttempts = 99;

}  // namespace

std::string ScreenshotFileName(std::string_view screen_file_name, const std::tm& local_time, int attempt) {
  char stamp[80];  // room for any int the fields might hold
  // tm_year counts from 1900 and tm_mon from 0, hence the additions.
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d-%02d-%02d-%02d", local_time.tm_year + 1900,
                local_time.tm_mon + 1, local_time.tm_mday, local_time.tm_hour, local_time.tm_min, local_time.tm_sec);
  std::string name = "quorvane-" + std::string(screen_file_name) + "-" + stamp;
  // Attempt 1 adds no suffix; attempt 3 adds "-3".
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name + ".png";
}

std::optional<std::filesystem::path> SaveScreenshot(const Display& display, std::string_view screen_file_name,
                                                    const std::filesystem::path& folder, const std::tm& local_time,
                                                    std::string& error) {
  if (folder.empty()) {
    error = "no home folder to save it in";
    return std::nullopt;
  }
  // Encoding comes before the folder is made, so a failed encoding leaves no new folder.
  const auto png = EncodePng(MonitorPicture(display), &error);
  if (!png) return std::nullopt;
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) {
    error = failure.message();
    return std::nullopt;
  }
  // After 99 taken names, `error` holds the last write's message.
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    const std::filesystem::path path = folder / ScreenshotFileName(screen_file_name, local_time, attempt);
    const WriteOutcome written = WriteNewFileSafely(path.string(), *png);
    if (written) return path;
    error = written.error;
    std::error_code ignored;
    // Only a taken name is worth another try; any other failure would repeat.
    if (std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::not_found) break;
  }
  return std::nullopt;
}

}  // namespace qv::sdl
