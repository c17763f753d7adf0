// quorvane-album: plays the issue through every screen on the headless display and writes it as
// a static web page into OUTDIR: index.html with the contents, one page for each of the issue's
// pages, and every screen's picture under images/.
//   quorvane-album [--data DIR] OUTDIR
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "album_html.h"
#include "album_plan.h"
#include "issue_files_check.h"
#include "apps/desktop/issue_folder.h"
#include "platform/headless/headless_backend.h"
#include "platform/monitor_picture.h"
#include "platform/safe_file_write.h"
#include "services/machine.h"
#include "reader/reader.h"
#include "reader/reader_state.h"

namespace {

constexpr int kUsageExitCode = 2;
constexpr const char* kUsage = "usage: quorvane-album [--data DIR] OUTDIR";

struct AlbumOptions {
  std::optional<std::filesystem::path> data_folder;
  std::filesystem::path out_folder;
};

std::optional<AlbumOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  AlbumOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data" && i + 1 < args.size()) {
      options.data_folder = args[++i];
    } else if (args[i].rfind('-', 0) == 0 || !options.out_folder.empty()) {
      error = "unexpected argument '" + args[i] + "'";
      return std::nullopt;
    } else {
      options.out_folder = args[i];
    }
  }
  if (options.out_folder.empty()) {
    error = "the folder to write the album into is missing";
    return std::nullopt;
  }
  return options;
}

// Runs the reader from the start with the screen's keys; the picture's PNG and the text, or
// nullopt with `error` when the keys did not lead to the screen planned.
std::optional<std::string> Play(const qv::album::AlbumScreen& screen, std::vector<qv::TextRegion>& text,
                                std::string& error) {
  auto keys = qv::ParseKeyScript(screen.keys, error);
  if (!keys) return std::nullopt;
  qv::HeadlessBackend backend(std::move(*keys));
  try {
    qv::StartReaderSession(backend);
    qv::RunReader();
  } catch (const qv::ReaderStop&) {
    // the script is used up: the screen is shown
  }
  const qv::Display& display = qv::TheDisplay();
  if (display.screen != screen.screen || qv::ThePage().currentPage != screen.page) {
    error = "the keys '" + screen.keys + "' lead to page " + std::to_string(qv::ThePage().currentPage) +
            ", not to the screen " + screen.image;
    return std::nullopt;
  }
  text = qv::ScreenTextRegions(display);
  std::string why;
  auto png = qv::EncodePng(qv::MonitorPicture(display), &why);
  if (!png) error = "the picture of " + screen.image + " could not be made: " + why;
  return png;
}

bool Write(const std::filesystem::path& path, std::string_view bytes) {
  const qv::WriteOutcome written = qv::WriteFileSafely(path.string(), bytes);
  if (!written) std::cerr << "quorvane-album: cannot write " << path.string() << ": " << written.error << "\n";
  return static_cast<bool>(written);
}

int RunAlbum(int argc, char** argv) {
  std::string error;
  const auto options = ParseOptions({argv + 1, argv + argc}, error);
  if (!options) {
    std::cerr << "quorvane-album: " << error << "\n" << kUsage << "\n";
    return kUsageExitCode;
  }
  std::error_code failure;
  const std::filesystem::path out = std::filesystem::absolute(options->out_folder, failure);
  const std::filesystem::path current = failure ? std::filesystem::path() : std::filesystem::current_path(failure);
  if (failure) {
    std::cerr << "quorvane-album: cannot find the current folder: " << failure.message() << "\n";
    return kUsageExitCode;
  }
  const std::filesystem::path issue = qv::ChooseIssueFolder(options->data_folder, current, qv::InstalledIssueFolder());
  if (chdir(issue.c_str()) != 0) {
    std::cerr << "quorvane-album: cannot open the folder " << issue.string() << ": " << std::strerror(errno) << "\n";
    return kUsageExitCode;
  }
  // Every page must show what the issue holds, not a notice that a file could not be read.
  if (const auto unreadable = qv::album::UnreadableIssueFile(".")) {
    std::cerr << "quorvane-album: the issue in " << issue.string() << " cannot be read: " << *unreadable << "\n";
    return 1;
  }
  std::filesystem::create_directories(out / "images", failure);
  if (failure) {
    std::cerr << "quorvane-album: cannot make " << (out / "images").string() << ": " << failure.message() << "\n";
    return 1;
  }

  const std::vector<qv::album::AlbumPage> plan = qv::album::AlbumPlan();
  for (std::size_t i = 0; i < plan.size(); ++i) {
    std::vector<qv::album::ShownScreen> shown;
    for (const qv::album::AlbumScreen& screen : plan[i].screens) {
      std::vector<qv::TextRegion> text;
      const auto png = Play(screen, text, error);
      if (!png) {
        std::cerr << "quorvane-album: " << error << "\n";
        return 1;
      }
      if (!Write(out / "images" / (screen.image + ".png"), *png)) return 1;
      shown.push_back({&screen, std::move(text)});
    }
    const auto* previous = i > 0 ? &plan[i - 1] : nullptr;
    const auto* next = i + 1 < plan.size() ? &plan[i + 1] : nullptr;
    if (!Write(out / plan[i].file, qv::album::AlbumPageHtml(plan[i], shown, previous, next))) return 1;
  }
  if (!Write(out / "index.html", qv::album::ContentsHtml(plan))) return 1;
  std::cout << "The album is in " << (out / "index.html").string() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Whatever fails on the way, in the reader or while the pictures and pages are made, ends in
  // one line and exit code 1.
  try {
    return RunAlbum(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("quorvane-album: out of memory\n", stderr);  // nothing here may need memory
  } catch (const std::exception& failure) {
    std::fputs("quorvane-album: the album failed: ", stderr);
    std::fputs(failure.what(), stderr);
    std::fputs("\n", stderr);
  }
  return 1;
}
