#include "services/print_at.h"

namespace qv {

void PrintAt(int row, int column, std::string_view text, LineEnd line_end) {
  if (SetTextCursor(row, column) != Outcome::kOk) return;
  PrintText(text, line_end);
}

void PrintBlanksAt(int row, int column, int count) {
  if (SetTextCursor(row, column) != Outcome::kOk) return;
  PrintBlanks(count);
}

void PrintIssueLineAt(IssueRole role, std::size_t index, int row, int column,
                      LineEnd line_end) {
  const auto lines = IssueLines(role);
  if (index >= lines.size()) return;
  PrintAt(row, column, lines[index], line_end);
}

}  // namespace qv
