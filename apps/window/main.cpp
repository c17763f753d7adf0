// The reader in a window: reads the command line, opens the issue named on it (or finds the
// built-in issue's folder), opens the window as it was left, runs the issue and ends with its exit code. The reader itself shows its last
// screen (the closing screen, or "*Break*") through the backend.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "apps/desktop/command_line.h"
#include "apps/desktop/emblem_icon.h"
#include "apps/desktop/folder_watch.h"
#include "apps/desktop/way_back.h"
#include "apps/desktop/issue_folder.h"
#include "issue_loading.h"
#include "frontends/sdl/sdl_backend.h"
#include "frontends/window/window_settings.h"
#include "machine/backend.h"
#include "reader/current_screen.h"
#include "reader/reader.h"
#include "reader/reader_state.h"
#include "services/issue_text.h"
#include "services/session.h"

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

// Opens the issue named on the command line, whole, before any window: a broken issue is one
// line on standard error and exit status 1.
bool OpenNamedIssue(const std::string& path) {
  const std::string problem = qv::issue::OpenIssue(path);
  if (problem.empty()) return true;
  std::fprintf(stderr, "quorvane: %s\n", problem.c_str());
  return false;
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

// An issue dropped on the window or saved in the watched folder, loaded whole and checked,
// waiting for the reader to end so that it is shown from the next session on.
std::optional<qv::issue::LoadedIssue> g_next_issue;

// Empty when the issue at `path` is ready to be shown; else its problem, also on the terminal.
std::string LoadNextIssue(const std::string& path) {
  auto loaded = qv::issue::LoadIssue(path);
  if (const auto* problem = std::get_if<std::string>(&loaded)) {
    std::fprintf(stderr, "quorvane: %s\n", problem->c_str());
    return *problem;
  }
  g_next_issue = std::move(std::get<qv::issue::LoadedIssue>(loaded));
  return {};
}

enum class AfterReopen { kTitle, kSameScreen };

// The way back turns at most half the pages and passes three offers: a way longer than this is
// lost, and the reader is left where it got to.
constexpr int kMostKeysBack = 24;

// The reader, started over on each issue opened meanwhile: a dropped one at its title, a saved
// one (the live preview) at the screen it was on.
int RunInWindow(qv::sdl::SdlBackend& backend, AfterReopen after_reopen) {
  for (;;) {
    std::function<std::optional<qv::KeyPress>()> way_back;
    {
      const qv::Session session(backend);
      try {
        return qv::RunReader();
      } catch (const qv::ReaderStop& stop) {
        if (!backend.TakeReopen() || !g_next_issue) return stop.exit_code;  // a user break (130) or the window closed (0)
      }
      // The place is this session's; the way back is walked in the next one.
      if (after_reopen == AfterReopen::kSameScreen) {
        way_back = [target = qv::CurrentPlace(), keys_left = kMostKeysBack]() mutable -> std::optional<qv::KeyPress> {
          if (keys_left-- == 0) return std::nullopt;
          return qv::NextKeyBack(qv::CurrentPlace(), target, qv::kPageCount);
        };
      }
    }
    qv::issue::UseIssue(std::move(*g_next_issue));
    g_next_issue.reset();
    backend.StartOver(qv::IssueName(), std::move(way_back));
  }
}

// The live preview: each save in the folder (once it is quiet for a moment) opens it again.
class PreviewWatch {
 public:
  bool Start(const std::string& folder) {
    std::string error;
    watch_ = qv::FolderWatch::Open(folder, error);
    if (watch_ == nullptr) {
      std::fprintf(stderr, "quorvane: %s\n", error.c_str());
      return false;
    }
    thread_ = std::thread([this, folder] {
      while (watch_->WaitForSave(kSettle) == qv::WatchResult::kSaved) {
        std::fprintf(stderr, "quorvane: %s saved; opening it again\n", folder.c_str());
        qv::sdl::SdlBackend::PostOpen(folder);
      }
    });
    return true;
  }
  ~PreviewWatch() {
    if (!thread_.joinable()) return;
    watch_->Stop();
    thread_.join();
  }

 private:
  // An editor's save of several files, or a save written in steps, is one change.
  static constexpr std::chrono::milliseconds kSettle{60};
  std::unique_ptr<qv::FolderWatch> watch_;
  std::thread thread_;
};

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
  if (line->watch_folder) {
    if (!OpenNamedIssue(*line->watch_folder)) return 1;
  } else if (line->issue) {
    if (!OpenNamedIssue(*line->issue)) return 1;
  } else if (!EnterIssueFolder(*line)) {
    return qv::kUsageExitCode;
  }

  qv::sdl::WindowOptions options;
  options.kept = KeptWindow();
  options.fullscreen = line->fullscreen;
  options.icon = qv::EmblemIcon(kWindowIconSizePx);  // before the reader's session: it runs one
  options.screen_name = qv::CurrentScreenName;
  options.issue_name = qv::IssueName();
  options.last_words = KeepWindowAtTheEnd;
  options.open_issue = LoadNextIssue;
  auto backend = qv::sdl::SdlBackend::Create(options, error);
  if (!backend) {
    std::fprintf(stderr, "quorvane: %s\n", error.c_str());
    return 1;
  }
  g_window = backend.get();
  PreviewWatch preview;
  if (line->watch_folder && !preview.Start(*line->watch_folder)) return 1;
  int exit_code = 1;
  try {
    exit_code = RunInWindow(*backend, line->watch_folder ? AfterReopen::kSameScreen : AfterReopen::kTitle);
  } catch (const std::bad_alloc&) {
    std::fputs("quorvane: out of memory\n", stderr);
  }
  KeepWindow(*backend);
  g_window = nullptr;
  return exit_code;
}
