// The texts shown: the built-in tables, or an issue opened at run time held here with a view of
// each role's lines in the form the built-in tables have.
#include "services/issue_text.h"

#include <memory>
#include <utility>

#include "charset/cp437.h"

namespace qv {
namespace {

// The views point into the strings of `texts`; kept on the heap, they stay valid while the
// unique_ptr is moved.
struct OpenedIssue {
  IssueTexts texts;
  std::array<std::vector<std::string_view>, kIssueRoleCount> views;
};

std::unique_ptr<OpenedIssue>& Opened() {
  static std::unique_ptr<OpenedIssue> opened;
  return opened;
}

}  // namespace

// The new issue is built in full before one assignment replaces, and frees, the old one. Lines
// returned earlier point into the freed issue and must not be kept across a change.
void UseIssueTexts(IssueTexts texts) {
  auto opened = std::make_unique<OpenedIssue>();
  opened->texts = std::move(texts);
  for (std::size_t role = 0; role < kIssueRoleCount; ++role) {
    for (const auto& line : opened->texts.roles[role]) opened->views[role].emplace_back(line);
  }
  Opened() = std::move(opened);
}

void UseBuiltInIssueTexts() { Opened().reset(); }

// While an issue is opened, its views are returned; otherwise the built-in tables are.
std::span<const std::string_view> IssueLines(IssueRole role) {
  const auto index = static_cast<std::size_t>(role);
  if (const auto& opened = Opened()) return opened->views[index];
  return issue_tables::kRoles[index].lines;
}

std::string_view IssueLine(IssueRole role, std::size_t index) {
  const auto lines = IssueLines(role);
  // Index 5 of a three-line role gives an empty view, not an error.
  return index < lines.size() ? lines[index] : std::string_view();
}

std::string_view IssueFact(Fact fact) {
  const auto index = static_cast<std::size_t>(fact);
  if (const auto& opened = Opened()) return opened->texts.facts[index];
  return issue_tables::kFacts[index].value;
}

std::string IssueName() { return Cp437ToUtf8(IssueFact(Fact::kTitle)) + ", " + Cp437ToUtf8(IssueFact(Fact::kDate)); }

// Row and column are not checked and must be 0 .. kIssueGridSize-1 for either source.
int IssueGridDigit(int row, int column) {
  const auto r = static_cast<std::size_t>(row);
  const auto c = static_cast<std::size_t>(column);
  if (const auto& opened = Opened()) return opened->texts.grid_digits[r][c];
  return issue_tables::kNumberGridDigits[r][c];
}

bool IssueGridHidden(int row, int column) {
  const auto r = static_cast<std::size_t>(row);
  const auto c = static_cast<std::size_t>(column);
  if (const auto& opened = Opened()) return opened->texts.grid_hidden[r][c];
  return issue_tables::kNumberGridHidden[r][c];
}

}  // namespace qv
