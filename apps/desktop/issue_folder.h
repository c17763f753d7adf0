// Where the issue's files are read from. The reader reads them by their fixed names in the
// current folder; the desktop program first makes the right folder current.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// The names of the issue's files: the story's S1..S12 and the portrait.
std::vector<std::string> IssueFileNames();

// Whether `folder` holds at least one of the issue's files as a regular file.
bool HoldsIssueFiles(const std::filesystem::path& folder);

// The issue as installed beside the program (<prefix>/share/quorvane for <prefix>/bin/quorvane);
// empty when the program's own path cannot be found.
std::filesystem::path InstalledIssueFolder();

// The folder to read: `data_folder` when given (--data); else `current` when it holds the
// issue's files (a folder of the issue, as always); else `installed` when it holds them (the
// program started from a menu); else `current`, where the reader notes each missing file.
std::filesystem::path ChooseIssueFolder(const std::optional<std::filesystem::path>& data_folder,
                                        const std::filesystem::path& current,
                                        const std::filesystem::path& installed);

}  // namespace qv
