// The whole check of an issue's folder: every problem at once.
#pragma once

#include <filesystem>
#include <string>

#include "issue_source.h"
#include "problem.h"

namespace qv::issue {

struct CheckReport {
  Problems problems;  // errors and warnings, in the order the files are checked
  std::string summary;  // one line of what was checked, for a clean run

  bool HasErrors() const;
};

// `word_list`: the crossword's answers are looked up there (one word a line).
CheckReport CheckIssue(const std::filesystem::path& issue, const std::filesystem::path& word_list);
// The same check of an issue read from `source` (a folder, or an issue file's entries); the
// summary names the issue as `label`. An empty `word_list` looks no answer up (and warns so).
CheckReport CheckIssue(const IssueSource& source, const std::string& label, const std::filesystem::path& word_list);

}  // namespace qv::issue
