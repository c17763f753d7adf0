#include "issue_files_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "apps/desktop/issue_folder.h"

namespace qv::album {
namespace {

// Opened as the reader opens it (a regular file only, never waiting on a pipe or device), and
// its first bytes read: the reader would read it the same way.
std::optional<std::string> ReadFailure(const std::filesystem::path& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return std::strerror(errno);
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  std::array<char, 512> start{};
  ssize_t count = 0;
  do {
    count = read(fd, start.data(), start.size());
  } while (count < 0 && errno == EINTR);
  const int read_error = errno;
  close(fd);
  if (count < 0) return std::strerror(read_error);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> UnreadableIssueFile(const std::filesystem::path& folder) {
  for (const std::string& name : IssueFileNames()) {
    if (const auto failure = ReadFailure(folder / name)) return name + ": " + *failure;
  }
  return std::nullopt;
}

}  // namespace qv::album
