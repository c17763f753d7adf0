// The issue's own words, built into the reader from the files under issue/ (code page 437).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The lines of one text role (issue/text/<role>.txt); empty for an unknown role.
const std::vector<std::string>& IssueLines(std::string_view role);
// One line of a role; "" when the role has no such line.
const std::string& IssueLine(std::string_view role, std::size_t index);
// One of the magazine's facts (issue/facts.txt); "" when unknown.
const std::string& IssueFact(std::string_view name);

}  // namespace qv
