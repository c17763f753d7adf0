// Reading the issue's text files: the facts (facts.txt) and the lines of one text role
// (text/<role>.txt). Used by the build step that packs the texts into the reader.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {

// Where and why an issue text file is malformed; `line` counts from 1.
struct IssueTextError {
  std::string file;
  std::size_t line = 0;
  std::string message;

  // "file:line: message", the form compilers use, so editors can jump to it.
  std::string Describe() const;
};

// Fact name -> value, the value in UTF-8 exactly as written (already checked to have code
// page 437 glyphs only).
using IssueFacts = std::map<std::string, std::string, std::less<>>;

// Lines `name = value`; the value starts after the blanks that follow "=" and runs to the end of
// the line. Lines whose first non-blank is "#" and blank lines are skipped. A name is letters,
// digits and "_"; each name may be defined once.
std::variant<IssueFacts, IssueTextError> ParseIssueFacts(std::string_view text,
                                                         std::string_view file);

// One shown line per `|text|` file line, returned in code page 437. Inside the bars `{name}` is
// replaced by the fact's value and `{{` stands for "{"; a lone "}" is itself. Comment lines and
// blank lines are skipped. Control characters, characters without a code page 437 glyph,
// malformed UTF-8 and unknown facts are errors.
std::variant<std::vector<std::string>, IssueTextError> ParseIssueText(std::string_view text,
                                                                      std::string_view file,
                                                                      const IssueFacts& facts);

// One shown line of a role with where it came from: its line in the file, and the facts it
// inserts (so that a line made too long by a fact can name the fact).
struct ShownLine {
  std::string text;  // code page 437
  std::size_t file_line = 0;
  std::vector<std::string> facts;
};

// As ParseIssueText, with each line's origin.
std::variant<std::vector<ShownLine>, IssueTextError> ParseIssueTextLines(std::string_view text,
                                                                        std::string_view file,
                                                                        const IssueFacts& facts);

// The KalkoPUZZLE's solution, numbergrid.txt: five lines of five digits 1 to 9 separated by
// blanks, a digit in square brackets hidden on the puzzle screen; "#" lines and blank lines are
// skipped. Only the form is checked here; the issue check adds the puzzle's rules.
inline constexpr int kNumberGridSize = 5;
struct NumberGrid {
  std::array<std::array<int, kNumberGridSize>, kNumberGridSize> digits{};  // [row][column]
  std::array<std::array<bool, kNumberGridSize>, kNumberGridSize> hidden{};
  std::array<std::size_t, kNumberGridSize> file_lines{};  // the file line of each grid row
};
std::variant<NumberGrid, IssueTextError> ParseNumberGrid(std::string_view text, std::string_view file);

// A role's name is its file name without ".txt": lower-case letters, digits and "_".
bool IsIssueRoleName(std::string_view name);

// The name a role or fact has in the reader's code: "k" and its words, each begun in upper case,
// joined ("closing_contact" is kClosingContact, "s1" kS1).
std::string IssueIdentifier(std::string_view name);

}  // namespace qv
