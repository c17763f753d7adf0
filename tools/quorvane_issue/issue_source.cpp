/*
 * Implements the two IssueSource readers. FolderSource maps each name onto a path under its
 * folder, and EntriesSource looks names up in a borrowed map of archive members.
 */
#include "issue_source.h"

#include <algorithm>

#include "file_io.h"

namespace qv::issue {

std::optional<std::string> FolderSource::Read(std::string_view name) const { return ReadWholeFile(folder_ / name); }

bool FolderSource::Holds(std::string_view name) const {
  std::error_code error;
  // With the error_code overload, a path that cannot be examined counts as absent instead of
  // throwing.
  return std::filesystem::exists(folder_ / name, error);
}

std::vector<std::string> FolderSource::FilesIn(std::string_view folder) const {
  std::vector<std::string> names;
  std::error_code error;
  // If the folder is missing, the iterator yields nothing and the list is empty.
  for (const auto& entry : std::filesystem::directory_iterator(folder_ / folder, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> EntriesSource::Read(std::string_view name) const {
  // std::less<> lets find take the string_view without building a std::string.
  const auto entry = entries_.find(name);
  if (entry == entries_.end()) return std::nullopt;
  return entry->second;
}

bool EntriesSource::Holds(std::string_view name) const { return entries_.contains(name); }

std::vector<std::string> EntriesSource::FilesIn(std::string_view folder) const {
  const std::string prefix = std::string(folder) + "/";
  std::vector<std::string> names;
  // The map is sorted, so members under the prefix are contiguous from lower_bound and already in
  // order. For the prefix "text/", "text/a.txt" gives "a.txt", while "text/sub/b.txt" is skipped.
  for (auto entry = entries_.lower_bound(prefix); entry != entries_.end() && entry->first.starts_with(prefix); ++entry) {
    const auto rest = std::string_view(entry->first).substr(prefix.size());
    if (rest.find('/') == std::string_view::npos) names.emplace_back(rest);
  }
  return names;
}

}  // namespace qv::issue
