// The KalkoPUZZLE (numbergrid.txt): its form, twelve hidden digits, each digit once in its row
// and in its column, and exactly one way to fill the hidden cells from what the screen shows
// (the shown digits and the totals) under the rule printed under the puzzle.
#pragma once

#include <filesystem>

#include "issue_source.h"
#include "problem.h"
#include "tools/issue_pack/issue_text_parser.h"

namespace qv::issue {

void CheckNumberGrid(const IssueSource& issue, Problems& problems);

// How many ways there are to fill the hidden cells with digits 1 to 9, each once in its row and
// its column, so that every row and column adds up to the grid's own totals; counting stops at
// `limit`.
int CountNumberGridSolutions(const NumberGrid& grid, int limit = 2);

}  // namespace qv::issue
