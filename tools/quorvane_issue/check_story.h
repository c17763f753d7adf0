// The short story's pages: every one present, at most 17 lines of at most 39 characters (the
// text column beside the advertisement panel), every character one the PC shows.
#pragma once

#include <filesystem>

#include "issue_source.h"
#include "problem.h"

namespace qv::issue {

void CheckStoryPages(const IssueSource& issue, Problems& problems);

}  // namespace qv::issue
