// quorvane-album: plays the issue through every screen on the headless display and writes it as
// a static web page into OUTDIR: index.html with the contents, one page for each of the issue's
// pages, and every screen's picture under images/.
//   quorvane-album [--issue ISSUE | --data DIR] OUTDIR   (ISSUE: an issue file or folder; by
//   default the built-in issue, its files read as the window reads them)
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "album_writer.h"
#include "issue_loading.h"
#include "apps/desktop/issue_folder.h"
#include "issue_files_check.h"

namespace {

constexpr int kUsageExitCode = 2;
constexpr const char* kUsage = "usage: quorvane-album [--issue ISSUE | --data DIR] OUTDIR";

struct AlbumOptions {
  std::optional<std::filesystem::path> data_folder;
  std::optional<std::filesystem::path> issue;
  std::filesystem::path out_folder;
};

std::optional<AlbumOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  AlbumOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data" && i + 1 < args.size()) {
      options.data_folder = args[++i];
    } else if (args[i] == "--issue" && i + 1 < args.size() && !options.issue) {
      options.issue = args[++i];
    } else if (args[i].rfind('-', 0) == 0 || !options.out_folder.empty()) {
      error = "unexpected argument '" + args[i] + "'";
      return std::nullopt;
    } else {
      options.out_folder = args[i];
    }
  }
  if (options.issue && options.data_folder) {
    error = "--issue and --data together: the issue holds its own files";
    return std::nullopt;
  }
  if (options.out_folder.empty()) {
    error = "the folder to write the album into is missing";
    return std::nullopt;
  }
  return options;
}

int Write(const std::filesystem::path& out) {
  std::string error;
  if (!qv::album::WriteAlbum(out, error)) {
    std::cerr << "quorvane-album: " << error << "\n";
    return 1;
  }
  std::cout << "The album is in " << (out / "index.html").string() << "\n";
  return 0;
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
  if (options->issue) {
    // The issue is checked whole as it opens: one that is incomplete makes no album.
    if (const std::string problem = qv::issue::OpenIssue(*options->issue); !problem.empty()) {
      std::cerr << "quorvane-album: " << problem << "\n";
      return 1;
    }
    return Write(out);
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
  return Write(out);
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
