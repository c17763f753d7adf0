/*
 * Publishes an issue in three steps, each using the previous step's output. First the folder is
 * packed into OUT/quorvane-<name>.qvz, then the album program is run on that file into OUT/album,
 * and then OUT/web is built from the reader's site with the issue inside. The album program and
 * the site are both found before anything is written, so if either is missing the run fails
 * without touching OUT. The first failing step ends the run with its message, and `written` grows
 * by one path for each step that finishes.
 */
#include "publish.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "pack.h"
#include "publish_site.h"

// Passed to posix_spawn so that the album program runs with this tool's environment.
extern char** environ;

namespace qv::issue {
namespace {

// quorvane-album beside this tool when installed, or in its own folder of the build's tools.
std::filesystem::path FindAlbumProgram(const std::filesystem::path& tool) {
  const std::filesystem::path folder = tool.parent_path();
  // Tried in order: beside the tool, then the quorvane_album folder next to the tool's own folder,
  // e.g. build/tools/quorvane_issue/quorvane-issue leads to
  // build/tools/quorvane_album/quorvane-album.
  for (const auto& candidate : {folder / "quorvane-album", folder.parent_path() / "quorvane_album" / "quorvane-album"}) {
    std::error_code failure;
    if (std::filesystem::is_regular_file(candidate, failure)) return candidate;
  }
  return {};
}

// Runs `program` with `args` and waits for it; empty when it ended with 0, else why not.
std::string RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string name = program.string();
  argv.push_back(name.data());
  // argv needs mutable char pointers, so the arguments are copied; `name` and `copies` must live
  // until the spawn, since argv points into them.
  std::vector<std::string> copies = args;
  for (auto& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  // posix_spawn runs the path as given, with no PATH search, and reports failure through its
  // return value rather than errno.
  if (const int error = posix_spawn(&child, name.c_str(), nullptr, nullptr, argv.data(), environ); error != 0) {
    return name + ": cannot be started: " + std::strerror(error);
  }
  int status = 0;
  // The wait is retried when a signal interrupts it; any other error is reported.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return name + ": " + std::strerror(errno);
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  if (WIFEXITED(status)) return name + " ended with exit status " + std::to_string(WEXITSTATUS(status));
  return name + " was stopped by signal " + std::to_string(WTERMSIG(status));
}

}  // namespace

std::string IssueFileName(const std::filesystem::path& issue) {
  // Normalising and dropping an empty last component lets "issues/1995-01-16/" and
  // "issues/1995-01-16" give the same name, 1995-01-16.
  std::filesystem::path folder = issue.lexically_normal();
  if (folder.filename().empty()) folder = folder.parent_path();
  std::string name = folder.filename().string();
  // ".", ".." or an empty path name no folder by itself, so the name is taken from the resolved
  // path instead.
  if (name.empty() || name == "." || name == "..") {
    std::error_code failure;
    name = std::filesystem::weakly_canonical(issue, failure).filename().string();
  }
  return "quorvane-" + name + ".qvz";
}

std::string PublishIssue(const std::filesystem::path& issue, const std::filesystem::path& out,
                         const std::filesystem::path& tool, const std::filesystem::path& given_site, std::string& written) {
  const std::filesystem::path album_program = FindAlbumProgram(tool);
  if (album_program.empty()) {
    return "quorvane-album is not beside " + tool.string() + ": publish makes the album with it";
  }
  const std::filesystem::path site = given_site.empty() ? FindWebSite(tool) : given_site;
  if (!IsWebSite(site)) {
    return "the reader's web site is not beside " + tool.string() +
           " (installed: site/; built: build/web/site, which ./run --web makes; or name it with --site): publish copies it";
  }
  std::error_code failure;
  std::filesystem::create_directories(out, failure);
  if (failure) return out.string() + ": cannot be made: " + failure.message();

  const std::filesystem::path issue_file = out / IssueFileName(issue);
  // `written` is set only after the pack succeeds, so a pack failure leaves it as the caller
  // passed it.
  if (std::string problem = PackIssue(issue, issue_file); !problem.empty()) return problem;
  written = issue_file.string();

  const std::filesystem::path album = out / "album";
  if (std::string problem = RunProgram(album_program, {"--issue", issue_file.string(), album.string()}); !problem.empty()) {
    return problem;
  }
  written += ", " + (album / "index.html").string();

  const std::filesystem::path web = out / "web";
  if (std::string problem = WriteWebSite(site, issue_file, web); !problem.empty()) return problem;
  written += ", " + (web / "index.html").string();
  return {};
}

}  // namespace qv::issue
