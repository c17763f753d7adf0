#include "screen_files/safe_file_write.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qv {
namespace {

constexpr std::size_t kLongestTemporaryStem = 200;  // keeps ".name.XXXXXX" within a name's limit

WriteOutcome Failed(int error_number) { return {std::strerror(error_number)}; }

// Writes all of `bytes` to `fd`: 0, or the error number of the failure.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Standard output or error (1 or 2) when `info` is the file behind it; -1 otherwise.
int StandardStreamOf(const struct stat& info) {
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat behind {};
    if (fstat(stream, &behind) == 0 && behind.st_dev == info.st_dev && behind.st_ino == info.st_ino) {
      return stream;
    }
  }
  return -1;
}

// While a temporary file exists: the termination signals wait until it is renamed or removed,
// and a write past the file-size limit fails with EFBIG instead of ending the program.
class SignalsHeldBack {
 public:
  SignalsHeldBack() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, signal_number);
    pthread_sigmask(SIG_BLOCK, &held, &previous_mask_);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous_size_action_);
  }
  ~SignalsHeldBack() {
    sigaction(SIGXFSZ, &previous_size_action_, nullptr);
    pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
  }
  SignalsHeldBack(const SignalsHeldBack&) = delete;
  SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

 private:
  sigset_t previous_mask_{};
  struct sigaction previous_size_action_ {};
};

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

enum class Replace : bool { kNo, kYes };

// Renames without ever replacing: file systems that cannot refuse a taken name in the rename
// itself are asked first.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
  if (access(to.c_str(), F_OK) == 0 || errno != ENOENT) return EEXIST;
  return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Writes a temporary file beside `target` and renames it into place. `existing` describes the
// regular file being replaced, or is null for a new one.
WriteOutcome ReplaceFile(const std::string& target, const struct stat* existing, std::string_view bytes,
                         Replace replace = Replace::kYes) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  if (name.empty()) return Failed(EISDIR);
  std::string temporary = (slash == std::string::npos ? "" : target.substr(0, slash + 1)) + "." +
                          name.substr(0, kLongestTemporaryStem) + ".XXXXXX";

  const SignalsHeldBack held_back;
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return {"cannot make a temporary file in " + folder + ": " + std::strerror(errno)};
  int error = WriteAll(fd, bytes);
  if (error == 0 && existing != nullptr &&
      (existing->st_uid != geteuid() || existing->st_gid != getegid())) {
    // Only a privileged user may give the file back to its owner; anyone else now owns it.
    [[maybe_unused]] const int ignored = fchown(fd, existing->st_uid, existing->st_gid);
  }
  if (error == 0 && fchmod(fd, existing != nullptr ? existing->st_mode & 07777 : NewFileMode()) != 0) error = errno;
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0) {
    if (replace == Replace::kYes) error = rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
    else error = RenameNoReplace(temporary, target);
  }
  if (error != 0) {
    unlink(temporary.c_str());
    return Failed(error);
  }
  return {};
}

// Something that exists and is not a regular file: written as it is, never created or cut.
WriteOutcome WriteInPlace(const std::string& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Failed(errno);
  int error = WriteAll(fd, bytes);
  if (close(fd) != 0 && error == 0) error = errno;
  return error == 0 ? WriteOutcome{} : Failed(error);
}

}  // namespace

WriteOutcome WriteFileSafely(const std::string& path, std::string_view bytes) {
  if (path.empty()) return Failed(ENOENT);
  struct stat name_info {};
  const bool name_taken = lstat(path.c_str(), &name_info) == 0;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    // A symbolic link that leads nowhere (such as /dev/stdout with the output closed) is refused
    // rather than replaced by a file.
    if (errno != ENOENT || name_taken) return Failed(errno);
    return ReplaceFile(path, nullptr, bytes);
  }
  if (const int stream = StandardStreamOf(info); stream >= 0) {
    std::fflush(stream == STDOUT_FILENO ? stdout : stderr);  // what was written there comes first
    const int error = WriteAll(stream, bytes);
    return error == 0 ? WriteOutcome{} : Failed(error);
  }
  if (!S_ISREG(info.st_mode)) return WriteInPlace(path, bytes);

  std::string target = path;
  if (S_ISLNK(name_info.st_mode)) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return Failed(errno);
    target = resolved;
    std::free(resolved);
  }
  // A file this user may not write is not replaced either, though its folder would allow it.
  if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return Failed(errno);
  return ReplaceFile(target, &info, bytes);
}

WriteOutcome WriteNewFileSafely(const std::string& path, std::string_view bytes) {
  if (path.empty()) return Failed(ENOENT);
  struct stat name_info {};
  if (lstat(path.c_str(), &name_info) == 0) return Failed(EEXIST);
  return ReplaceFile(path, nullptr, bytes, Replace::kNo);
}

}  // namespace qv
