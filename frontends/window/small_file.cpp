/*
 * Reads a file after two checks. stat on the name refuses anything but a regular file before it is
 * opened. fstat on the open descriptor checks again, since the name may point elsewhere by then.
 * Only then is the file read in a loop, up to one byte past the limit.
 */
#include "frontends/window/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qv::sdl {

SmallFileRead ReadSmallFile(const std::filesystem::path& path, std::size_t limit_bytes, std::string& text,
                            std::string& problem) {
  // Looked at before it is opened (opening some devices does something), then opened without
  // waiting (a pipe put there meanwhile would wait for a writer) and looked at again.
  struct stat named {};
  if (stat(path.c_str(), &named) != 0) {
    // A missing file is not a problem, so `problem` stays untouched.
    if (errno == ENOENT) return SmallFileRead::kMissing;
    problem = std::strerror(errno);
    return SmallFileRead::kUnusable;
  }
  if (!S_ISREG(named.st_mode)) {
    problem = "not a regular file";
    return SmallFileRead::kUnusable;
  }
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return SmallFileRead::kMissing;
    problem = std::strerror(errno);
    return SmallFileRead::kUnusable;
  }
  struct stat info {};
  SmallFileRead outcome = SmallFileRead::kRead;
  text.clear();
  if (fstat(fd, &info) != 0) {
    problem = std::strerror(errno);
    outcome = SmallFileRead::kUnusable;
  } else if (!S_ISREG(info.st_mode)) {
    problem = "not a regular file";
    outcome = SmallFileRead::kUnusable;
  } else {
    // The extra byte tells a file at the limit from a larger one: with limit 4, a 5-byte file
    // reads 5 bytes and is refused.
    text.resize(limit_bytes + 1);
    std::size_t got = 0;
    while (got < text.size()) {
      const ssize_t read_now = read(fd, text.data() + got, text.size() - got);
      // A read cut short by a signal is tried again.
      if (read_now < 0 && errno == EINTR) continue;
      if (read_now < 0) {
        problem = std::strerror(errno);
        outcome = SmallFileRead::kUnusable;
        break;
      }
      // Zero bytes means the end of the file.
      if (read_now == 0) break;
      got += static_cast<std::size_t>(read_now);
    }
    text.resize(got);
    if (outcome == SmallFileRead::kRead && got > limit_bytes) {
      problem = "larger than " + std::to_string(limit_bytes) + " bytes";
      outcome = SmallFileRead::kUnusable;
    }
  }
  // The descriptor is closed on every path once it has been opened.
  close(fd);
  // On every outcome but kRead the caller gets an empty `text`.
  if (outcome != SmallFileRead::kRead) text.clear();
  return outcome;
}

}  // namespace qv::sdl
