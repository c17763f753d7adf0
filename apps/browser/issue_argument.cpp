// The program that opens any issue: the folder given is read whole and checked before the title,
// as the desktop reader opens an issue's folder.
#include "issue_argument.h"

#include <cstdio>
#include <string>

#include "issue_loading.h"

namespace qv::web {

bool TakeIssueArgument(int argc, char** argv) {
  if (argc < 2) {
    qv::issue::UseBuiltInIssue();
    return true;
  }
  const std::string problem = qv::issue::OpenIssue(argv[1]);
  if (problem.empty()) return true;
  std::fprintf(stderr, "quorvane: %s\n", problem.c_str());
  return false;
}

}  // namespace qv::web
