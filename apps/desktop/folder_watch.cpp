/*
 * Holds one inotify descriptor, watching the issue's folder and each folder directly in it, and an
 * eventfd that Stop writes to. WaitForSave polls both, so a Stop from another thread wakes it at
 * once. TakeEvents drains the inotify queue and adds a watch only for a new folder made in the top
 * folder, so folders two levels down are never watched. Both descriptors are non-blocking, and the
 * destructor closes them.
 */
#include "apps/desktop/folder_watch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace qv {
namespace {

// IN_CREATE alone is not a save: it is watched only to learn of new folders. IN_ONLYDIR makes
// adding a watch fail on anything but a folder.
constexpr std::uint32_t kSaveEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE;
constexpr std::uint32_t kWatchedEvents = kSaveEvents | IN_CREATE | IN_ONLYDIR;

// Editors' swap files, backups and lock files; never part of an issue.
bool EditorsOwn(std::string_view name) { return name.empty() || name.front() == '.' || name.back() == '~'; }

}  // namespace

std::unique_ptr<FolderWatch> FolderWatch::Open(const std::filesystem::path& folder, std::string& error) {
  const int inotify_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (inotify_fd < 0) {
    error = std::string("cannot watch for saves: ") + std::strerror(errno);
    return nullptr;
  }
  const int stop_fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (stop_fd < 0) {
    error = std::string("cannot watch for saves: ") + std::strerror(errno);
    close(inotify_fd);
    return nullptr;
  }
  // From here on, each failure return below closes both descriptors through the unique_ptr's
  // destructor.
  std::unique_ptr<FolderWatch> watch(new FolderWatch(inotify_fd, stop_fd, folder));
  if (!watch->Add(folder, error)) return nullptr;
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
    if (entry.is_directory(failure) && !EditorsOwn(entry.path().filename().string()) && !watch->Add(entry.path(), error)) {
      return nullptr;
    }
  }
  if (failure) {
    error = "cannot read the folder " + folder.string() + ": " + failure.message();
    return nullptr;
  }
  return watch;
}

bool FolderWatch::Add(const std::filesystem::path& folder, std::string& error) {
  const int watch = inotify_add_watch(inotify_fd_, folder.c_str(), kWatchedEvents);
  if (watch < 0) {
    error = "cannot watch the folder " + folder.string() + ": " + std::strerror(errno);
    return false;
  }
  // The first watch added is the top folder's, made in Open before any subfolder's.
  if (folder_watch_ < 0) folder_watch_ = watch;
  return true;
}

FolderWatch::~FolderWatch() {
  close(inotify_fd_);
  close(stop_fd_);
}

void FolderWatch::Stop() {
  const std::uint64_t one = 1;
  // Nothing reads the eventfd, so its counter stays above zero and the descriptor stays readable:
  // every later WaitForSave ends at once as well.
  [[maybe_unused]] const ssize_t written = write(stop_fd_, &one, sizeof one);
}

bool FolderWatch::TakeEvents() {
  alignas(inotify_event) char buffer[16 * 1024];
  bool saved = false;
  for (;;) {
    const ssize_t length = read(inotify_fd_, buffer, sizeof buffer);
    if (length <= 0) return saved;  // EAGAIN: all taken
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // len includes the name's padding, and the name is null-terminated within it, so the
      // string_view ends at the name itself.
      const std::string_view name = event->len > 0 ? std::string_view(event->name) : std::string_view();
      const bool folder = (event->mask & IN_ISDIR) != 0;
      if ((event->mask & kSaveEvents) != 0 && !folder && !EditorsOwn(name)) saved = true;
      if ((event->mask & (IN_CREATE | IN_MOVED_TO)) != 0 && folder && event->wd == folder_watch_ && !EditorsOwn(name)) {
        std::string ignored;  // a folder gone again at once is nothing to watch
        Add(folder_ / std::string(name), ignored);
      }
      // Each record is the fixed header followed by len bytes of name, so the next record starts
      // there.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

WatchResult FolderWatch::WaitForSave(std::chrono::milliseconds settle, std::optional<std::chrono::milliseconds> timeout) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = timeout ? std::optional<Clock::time_point>(Clock::now() + *timeout) : std::nullopt;
  bool saved = false;
  for (;;) {
    // Before a save: until the deadline (or for ever); after one: until the folder is quiet.
    int wait_ms = -1;
    if (saved) {
      wait_ms = static_cast<int>(settle.count());
    } else if (deadline) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now());
      // A deadline already past gives 0, which makes the poll return at once.
      wait_ms = static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
    }
    pollfd watched[2] = {{inotify_fd_, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
    const int ready = poll(watched, 2, wait_ms);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return WatchResult::kFailed;
    }
    // The stop is checked before the events, so a Stop wins even while saves are waiting.
    if (watched[1].revents != 0) return WatchResult::kStopped;
    // Nothing arrived during the wait: after a save, the folder has been quiet for settle; before
    // one, the deadline has passed.
    if (ready == 0) return saved ? WatchResult::kSaved : WatchResult::kTimedOut;
    if ((watched[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return WatchResult::kFailed;
    if (TakeEvents()) saved = true;
  }
}

}  // namespace qv
