// The reader in a window: reads the command line, finds the issue's folder, opens the window as
// it was left, runs the issue and ends with its exit code. The reader itself shows its last
// screen (the closing screen, or "*Break*") through the backend.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "apps/desktop/command_line.h"
#include "apps/desktop/emblem_icon.h"
#include "apps/desktop/issue_folder.h"
#include "frontends/sdl/sdl_backend.h"
#include "frontends/window/window_settings.h"
#include "machine/backend.h"
#include "reader/current_screen.h"
#include "reader/reader.h"

namespace {

// Makes the issue's folder current, so that the reader finds S1..S12 and PORTRAIT.QVP by name.
// A folder without any of them is read all the same (each page says what it could not read),
// with a line saying which folder that is.
bool EnterIssueFolder(const qv::CommandLine& line) {
  std::error_code failure;
  const std::filesystem::path current = std::filesystem::current_path(failure);
  std::optional<std::filesystem::path> data;
  if (line.data_folder) data = *line.data_folder;
  const std::filesystem::path folder = qv::ChooseIssueFolder(data, current, qv::InstalledIssueFolder());
  if (folder.empty()) {
    // The folder it was started in is gone (deleted meanwhile), and there is no other.
    const char* started_in = std::getenv("PWD");
    std::fprintf(stderr, "quorvane: cannot open the folder it was started in%s%s: %s; name the issue's folder with --data DIR\n",
                 started_in != nullptr ? " " : "", started_in != nullptr ? started_in : "",
                 failure ? failure.message().c_str() : std::strerror(ENOENT));
    return false;
  }
  if (folder != current && chdir(folder.c_str()) != 0) {
    std::fprintf(stderr, "quorvane: cannot open the folder %s: %s\n", folder.c_str(), std::strerror(errno));
    return false;
  }
  if (!qv::HoldsIssueFiles(".")) {
    std::fprintf(stderr,
                 "quorvane: reading the issue in %s, which holds none of its files (S1 .. S12, PORTRAIT.QVP); "
                 "start it in the issue's folder or name that with --data DIR\n",
                 folder.c_str());
  }
  return true;
}

constexpr int kWindowIconSizePx = 64;

// The window as it was left; nothing the first time, and nothing (with one line saying why)
// from a file that cannot be read or understood.
qv::sdl::WindowSettings KeptWindow() {
  qv::sdl::WindowSettings kept;
  const std::filesystem::path path = qv::sdl::WindowSettingsPath();
  if (path.empty()) return kept;
  std::string problem;
  if (qv::sdl::ReadWindowSettings(path, kept, problem) == qv::sdl::SettingsRead::kUnusable) {
    std::fprintf(stderr, "quorvane: passing over the window settings in %s: %s\n", path.c_str(), problem.c_str());
  }
  return kept;
}

void KeepWindow(const qv::sdl::SdlBackend& backend) {
  const std::filesystem::path path = qv::sdl::WindowSettingsPath();
  if (path.empty()) return;
  std::string error;
  std::filesystem::path set_aside;
  if (!qv::sdl::WriteWindowSettings(path, backend.CurrentSettings(), error, &set_aside)) {
    std::fprintf(stderr, "quorvane: the window settings were not saved in %s: %s\n", path.c_str(), error.c_str());
  }
  if (!set_aside.empty()) {
    std::fprintf(stderr, "quorvane: what was in %s is kept as %s\n", path.c_str(), set_aside.c_str());
  }
}

// The window, for the last words when the display is taken away from outside.
qv::sdl::SdlBackend* g_window = nullptr;

void KeepWindowAtTheEnd() {
  if (g_window != nullptr) KeepWindow(*g_window);
}

int RunInWindow(qv::sdl::SdlBackend& backend) {
  qv::StartReaderSession(backend);
  try {
    return qv::RunReader();
  } catch (const qv::ReaderStop& stop) {
    return stop.exit_code;  // a user break (130) or the window closed (0)
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto line = qv::ParseCommandLine({argv + 1, argv + argc}, error);
  if (!line) {
    std::fprintf(stderr, "quorvane: %s\n", error.c_str());
    return qv::kUsageExitCode;
  }
  if (line->action == qv::CommandLine::Action::kShowHelp) {
    std::fputs(qv::UsageText().c_str(), stdout);
    return 0;
  }
  if (line->action == qv::CommandLine::Action::kShowVersion) {
    std::printf("%s\n", qv::VersionLine().c_str());
    return 0;
  }
  if (!EnterIssueFolder(*line)) return qv::kUsageExitCode;

  qv::sdl::WindowOptions options;
  options.kept = KeptWindow();
  options.fullscreen = line->fullscreen;
  options.icon = qv::EmblemIcon(kWindowIconSizePx);  // before the reader's session: it runs one
  options.screen_name = qv::CurrentScreenName;
  options.last_words = KeepWindowAtTheEnd;
  auto backend = qv::sdl::SdlBackend::Create(options, error);
  if (!backend) {
    std::fprintf(stderr, "quorvane: %s\n", error.c_str());
    return 1;
  }
  g_window = backend.get();
  int exit_code = 1;
  try {
    exit_code = RunInWindow(*backend);
  } catch (const std::bad_alloc&) {
    std::fputs("quorvane: out of memory\n", stderr);
  }
  KeepWindow(*backend);
  g_window = nullptr;
  return exit_code;
}
