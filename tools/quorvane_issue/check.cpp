/*
 * Runs every check of an issue and gathers all the problems rather than stopping at the first. The
 * folder overload first makes sure the path is a directory and then reads it through FolderSource.
 * The source overload checks the facts, then the texts only when the facts parsed, then the story
 * pages, portrait, crossword and number grid. It ends with a summary line that counts the
 * warnings.
 */
#include "check.h"

#include <algorithm>

#include "check_crossword.h"
#include "check_numbergrid.h"
#include "check_portrait.h"
#include "check_story.h"
#include "check_texts.h"
#include "services/issue_files.h"

namespace qv::issue {

// Warnings alone do not make a report fail.
bool CheckReport::HasErrors() const {
  return std::any_of(problems.begin(), problems.end(),
                     [](const Problem& problem) { return problem.severity == Severity::kError; });
}

CheckReport CheckIssue(const std::filesystem::path& issue, const std::filesystem::path& word_list) {
  CheckReport report;
  std::error_code error;
  if (!std::filesystem::is_directory(issue, error)) {
    // A path that is not a folder gives this one problem and an empty summary, and none of the
    // checks run.
    report.problems.push_back({".", 0, 0, "this is not a folder", "name an issue's folder, e.g. issues/1995-01-09"});
    return report;
  }
  return CheckIssue(FolderSource(issue), issue.string(), word_list);
}

CheckReport CheckIssue(const IssueSource& issue, const std::string& label, const std::filesystem::path& word_list) {
  CheckReport report;
  int texts = 0;
  // The texts are checked against the parsed facts, so broken facts leave the texts unchecked and
  // the count at 0.
  if (const auto facts = CheckFacts(issue, report.problems)) texts = CheckTexts(issue, *facts, report.problems);
  CheckStoryPages(issue, report.problems);
  CheckPortrait(issue, report.problems);
  CheckCrossword(issue, word_list, report.problems);
  CheckNumberGrid(issue, report.problems);
  // The summary is built even when errors were found; for example, 2 warnings add "; 2 warnings"
  // to the end.
  const auto warnings = std::count_if(report.problems.begin(), report.problems.end(),
                                      [](const Problem& problem) { return problem.severity == Severity::kWarning; });
  report.summary = label + ": the issue fits: facts, " + std::to_string(texts) + " texts in their places, " +
                   std::to_string(kStoryPages) + " story pages, the portrait, the crossword (" +
                   std::to_string(kAcrossClueCount) + " + " + std::to_string(kDownClueCount) +
                   " clues), the number grid (one solution)" +
                   (warnings == 0 ? std::string() : "; " + std::to_string(warnings) + " warnings");
  return report;
}

}  // namespace qv::issue
