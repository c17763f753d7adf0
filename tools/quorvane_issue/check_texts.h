// The issue's facts and text roles: their form (as the build reads them), and the fit of every
// line in its place on the screen (services/text_places.h).
#pragma once

#include <filesystem>
#include <optional>

#include "issue_source.h"
#include "problem.h"
#include "tools/issue_pack/issue_text_parser.h"

namespace qv::issue {

// Checks facts.txt; returns the facts when the file could be read as facts.
std::optional<IssueFacts> CheckFacts(const IssueSource& issue, Problems& problems);

// Checks every text/<role>.txt against its place; counts the roles checked.
int CheckTexts(const IssueSource& issue, const IssueFacts& facts, Problems& problems);

}  // namespace qv::issue
