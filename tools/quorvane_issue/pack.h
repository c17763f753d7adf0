// `quorvane-issue pack`: the issue's folder as one issue file (.qvz), after the check passes.
#pragma once

#include <filesystem>
#include <string>

#include "issue_source.h"

namespace qv::issue {

// The members of the issue file of a checked folder: the manifest, facts.txt, numbergrid.txt,
// crossword_fill.txt, text/<role>.txt, S1 .. S12 in the reader's form and PORTRAIT.QVP. Empty
// on success, else why not.
std::string IssueFileEntries(const std::filesystem::path& issue, IssueEntries& entries);

// Empty on success, else why not.
std::string PackIssue(const std::filesystem::path& issue, const std::filesystem::path& out);

}  // namespace qv::issue
