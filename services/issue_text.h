// The issue's own words: its text roles (text/<role>.txt), its facts (facts.txt) and its number
// grid (numbergrid.txt), in code page 437. The issue the reader was built with is built in; an
// issue opened at run time (UseIssueTexts) takes its place until the built-in one is put back.
// Each role and fact is named by an identifier that issue_pack generates, so a misspelt role
// does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/issue_text_tables.h"

namespace qv {

inline constexpr std::size_t kIssueRoleCount = issue_tables::kRoles.size();
inline constexpr std::size_t kIssueFactCount = issue_tables::kFacts.size();
inline constexpr int kIssueGridSize = 5;

// The texts of one issue, as an issue opened at run time gives them.
struct IssueTexts {
  std::array<std::vector<std::string>, kIssueRoleCount> roles;  // by IssueRole
  std::array<std::string, kIssueFactCount> facts;                // by Fact
  std::array<std::array<std::uint8_t, kIssueGridSize>, kIssueGridSize> grid_digits{};  // [row][column]
  std::array<std::array<bool, kIssueGridSize>, kIssueGridSize> grid_hidden{};
};

// The issue shown from now on; call it between reader sessions, never while a page shows.
void UseIssueTexts(IssueTexts texts);
// Back to the built-in issue.
void UseBuiltInIssueTexts();

// The lines of one text role.
std::span<const std::string_view> IssueLines(IssueRole role);

// One line of a role; "" when the role has no such line.
std::string_view IssueLine(IssueRole role, std::size_t index);

// One of the magazine's facts.
std::string_view IssueFact(Fact fact);

// "The Quorvane, January 9, 1995" in UTF-8: the issue shown, for a title bar or a heading.
std::string IssueName();

// The number grid's solution digit (1 to 9) of a cell, and whether the puzzle hides it.
int IssueGridDigit(int row, int column);
bool IssueGridHidden(int row, int column);

// The role's name, its file name without ".txt".
constexpr std::string_view IssueRoleName(IssueRole role) {
  return issue_tables::kRoles[static_cast<std::size_t>(role)].name;
}

// The name of a fact in facts.txt.
constexpr std::string_view IssueFactName(Fact fact) {
  return issue_tables::kFacts[static_cast<std::size_t>(fact)].name;
}

// The built-in issue's roles with their names and lines, in the order of IssueRole.
inline constexpr std::span<const issue_tables::RoleEntry> kIssueRoles = issue_tables::kRoles;

}  // namespace qv
