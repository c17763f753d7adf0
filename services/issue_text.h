// The issue's own words, built into the reader from the files of the issue's folder (code page 437). Each
// text role (text/<role>.txt) and each fact (facts.txt) is named by an identifier
// that issue_pack generates, so a misspelt role does not compile.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "services/issue_text_tables.h"

namespace qv {

// The lines of one text role.
constexpr std::span<const std::string_view> IssueLines(IssueRole role) {
  return issue_tables::kRoles[static_cast<std::size_t>(role)].lines;
}

// One line of a role; "" when the role has no such line.
constexpr std::string_view IssueLine(IssueRole role, std::size_t index) {
  const auto lines = IssueLines(role);
  return index < lines.size() ? lines[index] : std::string_view();
}

// The role's name, its file name without ".txt".
constexpr std::string_view IssueRoleName(IssueRole role) {
  return issue_tables::kRoles[static_cast<std::size_t>(role)].name;
}

// Every role with its name and lines, in the order of IssueRole.
inline constexpr std::span<const issue_tables::RoleEntry> kIssueRoles = issue_tables::kRoles;

// One of the magazine's facts, and its name in facts.txt.
constexpr std::string_view IssueFact(Fact fact) {
  return issue_tables::kFacts[static_cast<std::size_t>(fact)].value;
}
constexpr std::string_view IssueFactName(Fact fact) {
  return issue_tables::kFacts[static_cast<std::size_t>(fact)].name;
}

}  // namespace qv
