// Where file number 1 finds the issue's run-time files (S1 .. S12, PORTRAIT.QVP): the current
// directory (the built-in issue, as always), an issue's folder, or the members of an issue file
// held in memory. Each is still opened, read and closed one at a time through the file services.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace qv {

struct IssueFilePlace {
  std::filesystem::path folder;  // empty: the current directory
  // Files held in memory, looked up by name before the folder.
  std::map<std::string, std::string, std::less<>> held;
};

// From now on; call it between reader sessions. The default place is the current directory.
void UseIssueFilePlace(IssueFilePlace place);
const IssueFilePlace& CurrentIssueFilePlace();

}  // namespace qv
