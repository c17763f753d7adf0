// The crossword: the fill (crossword_fill.txt) on the magazine's grid shape, every answer a word
// of the word list (a warning when not), and the solution picture made from this fill.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "issue_source.h"
#include "problem.h"
#include "puzzles/crossword/clue_tables.h"

namespace qv::issue {

inline constexpr std::string_view kWordList = "/usr/share/dict/words";

// The fill as read: its letters by text row and column of the board; nullopt for a fill whose
// form is wrong (the problems say where).
struct CrosswordFill {
  std::vector<std::string> rows;  // 9 rows of 16, "." for a blocked cell, letters upper case
  std::vector<std::size_t> file_lines;
};

std::optional<CrosswordFill> ReadCrosswordFill(const IssueSource& issue, Problems& problems);

// The answer of a slot in the fill.
std::string AnswerOf(const CrosswordFill& fill, const CrosswordClue& clue, ClueDirection direction);

void CheckCrossword(const IssueSource& issue, const std::filesystem::path& word_list, Problems& problems);

}  // namespace qv::issue
