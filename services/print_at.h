// Printing at a fixed row and column, the way every screen of the reader places its text.
#pragma once

#include <string_view>

#include "services/issue_text.h"
#include "services/screen_services.h"

namespace qv {

// Moves the cursor and prints. A refused cursor move stops the step: nothing is printed.
void PrintAt(int row, int column, std::string_view text, LineEnd line_end = LineEnd::kNo);

// Moves the cursor and prints `count` blanks without a line end.
void PrintBlanksAt(int row, int column, int count);

// Line `index` (from 0) of an issue text role at a fixed place; a line the issue does not
// have prints nothing and leaves the cursor where it is.
void PrintIssueLineAt(IssueRole role, std::size_t index, int row, int column,
                      LineEnd line_end = LineEnd::kNo);

// Every line of an issue text role in its places (services/text_places.h), set as its place
// says (padded or centred); a line the issue does not have prints nothing.
void PrintIssueText(IssueRole role, LineEnd line_end = LineEnd::kYes);

}  // namespace qv
