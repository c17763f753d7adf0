// The editor's portrait: PORTRAIT.QVP as the reader draws it (at most 114 pixel columns right of
// the editorial, each at most as tall as the page body), or portrait.png, which the build
// converts.
#pragma once

#include <filesystem>

#include "issue_source.h"
#include "problem.h"

namespace qv::issue {

void CheckPortrait(const IssueSource& issue, Problems& problems);

}  // namespace qv::issue
