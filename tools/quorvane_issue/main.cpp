// quorvane-issue: the editor's tool for an issue's folder.
//
//   quorvane-issue check ISSUE   every problem of the issue (a folder or an issue file) at once,
//                                "file:line:column: what is wrong — what fits"; exit 1 when there
//                                is one, else one summary line
//   quorvane-issue new DIR       a new issue folder from the current one (--from FOLDER), dated
//                                the next Monday, with the next issue number
//   quorvane-issue pack DIR OUT.qvz  the issue as one issue file, after the check passes
//   quorvane-issue publish DIR OUT [--site SITE]   the checked issue as OUT/<name>.qvz, its album
//                                    OUT/album/ and the web site OUT/web/ that opens it
//   quorvane-issue prepare DIR OUT   the run-time files for the reader (run by the build)
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>

#include "check.h"
#include "check_crossword.h"
#include "issue_archive.h"
#include "new_issue.h"
#include "pack.h"
#include "prepare.h"
#include "publish.h"

namespace {

int Usage() {
  std::cerr << "usage: quorvane-issue check DIR|FILE.qvz\n"
               "       quorvane-issue new DIR [--from FOLDER]\n"
               "       quorvane-issue pack DIR OUT.qvz\n"
               "       quorvane-issue publish DIR OUT [--site SITE]\n"
               "       quorvane-issue prepare DIR OUT\n";
  return 2;
}

enum class IssueForm { kFolder, kFolderOrFile };

// Every problem on standard error; the summary on standard output when there is no error.
bool Check(const std::string& issue, IssueForm form) {
  std::error_code error;
  qv::issue::CheckReport report;
  if (form == IssueForm::kFolderOrFile && std::filesystem::is_regular_file(issue, error)) {
    const auto read = qv::issue::ReadIssueArchiveFile(issue);
    if (const auto* problem = std::get_if<std::string>(&read)) {
      std::cerr << *problem << "\n";
      return false;
    }
    report = qv::issue::CheckIssue(qv::issue::EntriesSource(std::get<qv::issue::IssueEntries>(read)), issue,
                                   qv::issue::kWordList);
  } else {
    report = qv::issue::CheckIssue(issue, qv::issue::kWordList);
  }
  for (const auto& problem : report.problems) std::cerr << problem.Describe(issue) << "\n";
  if (report.HasErrors()) return false;
  std::cout << report.summary << "\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view command = argv[1];
  if (command == "check" && argc == 3) return Check(argv[2], IssueForm::kFolderOrFile) ? 0 : 1;
  if (command == "pack" && argc == 4) {
    if (!Check(argv[2], IssueForm::kFolder)) return 1;
    const std::string failure = qv::issue::PackIssue(argv[2], argv[3]);
    if (failure.empty()) {
      std::cout << argv[3] << ": the issue file of " << argv[2] << "\n";
      return 0;
    }
    std::cerr << failure << "\n";
    return 1;
  }
  if (command == "publish" && (argc == 4 || (argc == 6 && std::string_view(argv[4]) == "--site"))) {
    if (!Check(argv[2], IssueForm::kFolder)) return 1;
    std::string written;
    std::error_code failure;
    const std::filesystem::path tool = std::filesystem::read_symlink("/proc/self/exe", failure);
    const std::string problem = qv::issue::PublishIssue(argv[2], argv[3], failure ? std::filesystem::path(argv[0]) : tool,
                                                           argc == 6 ? std::filesystem::path(argv[5]) : std::filesystem::path(), written);
    if (problem.empty()) {
      std::cout << argv[2] << ": published as " << written << "\n";
      return 0;
    }
    std::cerr << problem << "\n";
    return 1;
  }
  if (command == "new" && (argc == 3 || (argc == 5 && std::string_view(argv[3]) == "--from"))) {
    const std::filesystem::path to = argv[2];
    const std::filesystem::path from = argc == 5 ? std::filesystem::path(argv[4]) : qv::issue::LatestIssueBeside(to);
    if (from.empty()) {
      std::cerr << "quorvane-issue new: no dated issue folder beside " << to.string()
                << "; name the issue to start from with --from FOLDER\n";
      return 1;
    }
    const std::string failure = qv::issue::MakeNewIssue(from, to);
    if (!failure.empty()) {
      std::cerr << failure << "\n";
      return 1;
    }
    std::cout << to.string() << ": made from " << from.string()
              << "; write its texts, then run: quorvane-issue check " << to.string() << "\n";
    return 0;
  }
  if (command == "prepare" && argc == 4) {
    const std::string failure = qv::issue::PrepareIssueFiles(argv[2], argv[3]);
    if (failure.empty()) return 0;
    std::cerr << failure << "\n";
    return 1;
  }
  return Usage();
}
