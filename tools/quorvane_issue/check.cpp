#include "check.h"

#include <algorithm>

#include "check_story.h"
#include "services/issue_files.h"

namespace qv::issue {

bool CheckReport::HasErrors() const {
  return std::any_of(problems.begin(), problems.end(),
                     [](const Problem& problem) { return problem.severity == Severity::kError; });
}

CheckReport CheckIssue(const std::filesystem::path& issue) {
  CheckReport report;
  CheckStoryPages(issue, report.problems);
  const auto warnings = std::count_if(report.problems.begin(), report.problems.end(),
                                      [](const Problem& problem) { return problem.severity == Severity::kWarning; });
  report.summary = issue.filename().string() + ": the issue fits: " + std::to_string(kStoryPages) + " story pages" +
                   (warnings == 0 ? std::string() : ", " + std::to_string(warnings) + " warnings");
  return report;
}

}  // namespace qv::issue
