// quorvane-issue: the editor's tool for an issue's folder.
//
//   quorvane-issue check DIR     every problem of the issue at once, "file:line:column: what is
//                                wrong — what fits"; exit 1 when there is one, else one summary line
//   quorvane-issue new DIR       a new issue folder from the current one (--from FOLDER), dated
//                                the next Monday, with the next issue number
//   quorvane-issue prepare DIR OUT   the run-time files for the reader (run by the build)
#include <iostream>
#include <string>
#include <string_view>

#include "check.h"
#include "prepare.h"

namespace {

int Usage() {
  std::cerr << "usage: quorvane-issue check DIR\n"
               "       quorvane-issue new DIR [--from FOLDER]\n"
               "       quorvane-issue prepare DIR OUT\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view command = argv[1];
  if (command == "check" && argc == 3) {
    const std::string folder = argv[2];
    const auto report = qv::issue::CheckIssue(folder);
    for (const auto& problem : report.problems) std::cerr << problem.Describe(folder) << "\n";
    if (report.HasErrors()) return 1;
    std::cout << report.summary << "\n";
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
