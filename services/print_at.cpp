/*
 * Every print here moves the cursor first and prints nothing if that move is refused; the
 * issue-text calls look up a role's lines and print them at fixed places.
 */
#include "services/print_at.h"

#include "services/text_places.h"

namespace qv {

void PrintAt(int row, int column, std::string_view text, LineEnd line_end) {
  if (SetTextCursor(row, column) != Outcome::kOk) return;
  PrintText(text, line_end);
}

void PrintBlanksAt(int row, int column, int count) {
  if (SetTextCursor(row, column) != Outcome::kOk) return;
  PrintBlanks(count);
}

void PrintIssueText(IssueRole role, LineEnd line_end) {
  const auto place = TextPlaceOf(IssueRoleName(role));
  if (!place) return;
  const auto lines = IssueLines(role);
  // Stops at whichever runs out first, the issue's lines or the place's line slots, so surplus
  // lines on either side go unprinted.
  for (std::size_t i = 0; i < lines.size() && i < place->lines.size(); ++i) {
    const LinePlace& at = place->lines[i];
    PrintAt(at.row, at.column, SetInPlace(lines[i], place->setting, at.width), line_end);
  }
}

void PrintIssueLineAt(IssueRole role, std::size_t index, int row, int column,
                      LineEnd line_end) {
  const auto lines = IssueLines(role);
  if (index >= lines.size()) return;
  PrintAt(row, column, lines[index], line_end);
}

}  // namespace qv
