// The program of the first visit shows the issue it was built with and nothing else: the check
// and the parsers that open other issues are in the larger program the page fetches for them.
// (The browser's console takes the complaint: C's streams would weigh more than the rest of this.)
#include <emscripten/console.h>

#include "issue_argument.h"

namespace qv::web {

bool TakeIssueArgument(int argc, char** /*argv*/) {
  if (argc < 2) return true;
  emscripten_console_error("quorvane: this program shows the issue it was built with; the page opens other issues with quorvane-issues");
  return false;
}

}  // namespace qv::web
