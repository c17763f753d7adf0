// Watches an issue's folder for saves (inotify), for the live preview: the editor saves a text
// and the reader shows it. Sleeps in the kernel while nothing changes, so an idle preview costs
// no processor time.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace qv {

enum class WatchResult { kSaved, kTimedOut, kStopped, kFailed };

class FolderWatch {
 public:
  // Watches `folder` and the folders in it (the text/, and one made later), nullptr with `error` set in
  // words a user knows when the folder cannot be watched.
  static std::unique_ptr<FolderWatch> Open(const std::filesystem::path& folder, std::string& error);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Sleeps until a file of the issue is written and closed, moved in or removed, then on until
  // nothing more has changed for `settle`, so that a save of several files is one change.
  // Editors' own files (names starting with '.' or ending with '~') are passed over.
  // kTimedOut after `timeout` without a save; kStopped once Stop has been called.
  WatchResult WaitForSave(std::chrono::milliseconds settle,
                          std::optional<std::chrono::milliseconds> timeout = std::nullopt);

  // Ends a WaitForSave in another thread, and every later one.
  void Stop();

 private:
  FolderWatch(int inotify_fd, int stop_fd, std::filesystem::path folder)
      : inotify_fd_(inotify_fd), stop_fd_(stop_fd), folder_(std::move(folder)) {}
  bool Add(const std::filesystem::path& folder, std::string& error);
  // Reads the events waiting; whether one of them is a save of the files. A folder
  // made in the folder is watched from then on.
  bool TakeEvents();

  int inotify_fd_;
  int stop_fd_;
  std::filesystem::path folder_;
  int folder_watch_ = -1;  // the folder's own watch
};

}  // namespace qv
