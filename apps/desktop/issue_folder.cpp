/*
 * Finds the folder to read the issue from by looking for its fixed file names with stat. Only
 * regular files count, so a folder named S1 does not. The installed folder is found from the
 * program's own path in /proc/self/exe, so it is located relative to wherever the binary is.
 */
#include "apps/desktop/issue_folder.h"

#include <sys/stat.h>

#include "services/issue_files.h"
#include "pages/qvp_picture.h"

namespace qv {

std::vector<std::string> IssueFileNames() {
  std::vector<std::string> names;
  for (const auto& name : kStoryFileNames) names.emplace_back(name.View());
  names.emplace_back(kPictureFileName);
  return names;
}

bool HoldsIssueFiles(const std::filesystem::path& folder) {
  for (const std::string& name : IssueFileNames()) {
    struct stat info {};
    if (stat((folder / name).c_str(), &info) == 0 && S_ISREG(info.st_mode)) return true;
  }
  return false;
}

std::filesystem::path InstalledIssueFolder() {
  std::error_code failure;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
  if (failure || program.empty()) return {};
  // lexically_normal tidies the joined path's "." and ".." parts without touching the disk.
  return (program.parent_path() / QV_INSTALLED_ISSUE_FROM_PROGRAM).lexically_normal();
}

std::filesystem::path ChooseIssueFolder(const std::optional<std::filesystem::path>& data_folder,
                                        const std::filesystem::path& current,
                                        const std::filesystem::path& installed) {
  if (data_folder) return *data_folder;
  if (HoldsIssueFiles(current)) return current;
  if (!installed.empty() && HoldsIssueFiles(installed)) return installed;
  return current;
}

}  // namespace qv
