// Opening an issue at run time: an issue's folder or its issue file (.qvz) is read whole,
// checked as `quorvane-issue check` checks it, and parsed into what the reader shows. Nothing of
// an issue that fails is used: the reader is never shown half an issue.
#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "issue_source.h"
#include "services/issue_file_place.h"
#include "services/issue_text.h"

namespace qv::issue {

struct LoadedIssue {
  IssueTexts texts;
  IssueFilePlace files;  // S1 .. S12 and PORTRAIT.QVP
};

// A folder or an issue file; else one line naming the problem (the check's words, the file
// named under `path`).
std::variant<LoadedIssue, std::string> LoadIssue(const std::filesystem::path& path);
// An issue file's members, already read; `label` names it in the message.
std::variant<LoadedIssue, std::string> LoadIssueEntries(IssueEntries entries, const std::string& label);

// The loaded issue is the one shown from the next reader session on; UseBuiltInIssue puts the
// issue the reader was built with back.
void UseIssue(LoadedIssue issue);
void UseBuiltInIssue();

// LoadIssue and UseIssue in one: empty when the issue is the one shown from now on, else the
// problem (and the issue shown stays as it was).
std::string OpenIssue(const std::filesystem::path& path);

}  // namespace qv::issue
