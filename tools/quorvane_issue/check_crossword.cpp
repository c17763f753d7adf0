/*
 * Checks the crossword's fill file against the clue table and the solution picture.
 * ReadCrosswordFill turns the file into 9 rows of 16 upper-case letters and dots, where an open
 * square is one that some across or down clue covers. CheckCrossword then looks each answer up in
 * a word list, reporting a missing word as a warning, and compares each answer with the letters
 * that the solution text shows at the clue's cells. A clue's board text position maps to fill
 * indices by halving its offset from the first cell, since cells stand on every other text row and
 * column.
 */
#include "check_crossword.h"

#include <cctype>
#include <fstream>
#include <set>

#include "tools/issue_pack/issue_text_parser.h"

namespace qv::issue {
namespace {

const std::string kFillFile = "crossword_fill.txt";
const std::string kSolutionFile = "text/crossword_solution.txt";
constexpr std::size_t kFillRows = 9;
constexpr std::size_t kFillColumns = 16;
// Fill row r, character c is the board's cell at text row 5 + 2r, text column 10 + 2c.
constexpr int kFirstCellRow = 5;
constexpr int kFirstCellColumn = 10;
// The solution picture's lines start at text row 4; a cell's letter at text column c stands at
// character c - 9 of its line.
constexpr int kSolutionFirstRow = 4;
constexpr int kSolutionColumnOffset = 9;

template <typename Visit>
void ForEachCell(const CrosswordClue& clue, ClueDirection direction, Visit visit) {
  for (int i = 0; i < clue.length; ++i) {
    const int row = clue.row + (direction == ClueDirection::kDown ? 2 * i : 0);
    const int column = clue.column + (direction == ClueDirection::kAcross ? 2 * i : 0);
    visit(static_cast<std::size_t>((row - kFirstCellRow) / 2), static_cast<std::size_t>((column - kFirstCellColumn) / 2));
  }
}

// Across slots come first and then down slots, and the order of warnings follows this.
template <typename Visit>
void ForEachSlot(Visit visit) {
  for (const auto& clue : kAcrossClues) visit(clue, ClueDirection::kAcross);
  for (const auto& clue : kDownClues) visit(clue, ClueDirection::kDown);
}

// A square is open exactly when at least one slot covers it; every other square must hold ".".
std::array<std::array<bool, kFillColumns>, kFillRows> OpenCells() {
  std::array<std::array<bool, kFillColumns>, kFillRows> open{};
  ForEachSlot([&](const CrosswordClue& clue, ClueDirection direction) {
    ForEachCell(clue, direction, [&](std::size_t r, std::size_t c) { open[r][c] = true; });
  });
  return open;
}

// Keeps only lines made wholly of ASCII letters, upper-cased so that they compare with the fill. A
// file that cannot be opened gives an empty set, because getline fails at once.
std::set<std::string> ReadWordList(const std::filesystem::path& path) {
  std::set<std::string> words;
  std::ifstream in(path);
  std::string word;
  while (std::getline(in, word)) {
    bool letters = !word.empty();
    for (auto& ch : word) {
      letters = letters && std::isalpha(static_cast<unsigned char>(ch)) != 0 && static_cast<unsigned char>(ch) < 0x80;
      ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    if (letters) words.insert(word);
  }
  return words;
}

std::string SlotName(const CrosswordClue& clue, ClueDirection direction) {
  return std::to_string(clue.number) + (direction == ClueDirection::kAcross ? " Across" : " Down");
}

}  // namespace

// Line numbers count every line, comments and blank lines included, so each problem names the real
// file line. A trailing "\r" is dropped so that CRLF files read the same, and a last line without
// a newline is still read.
std::optional<CrosswordFill> ReadCrosswordFill(const IssueSource& issue, Problems& problems) {
  const auto bytes = issue.Read(kFillFile);
  if (!bytes) {
    problems.push_back({kFillFile, 0, 0, "the file is missing or cannot be read",
                        "every issue has its crossword's fill: 9 lines of 16, \".\" for a blocked square"});
    return std::nullopt;
  }
  CrosswordFill fill;
  std::size_t number = 0;
  std::size_t start = 0;
  const std::string_view text = *bytes;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    auto line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number;
    start = end + 1;
    // Only a "#" in the very first column makes a comment line; blanks before it make the line a
    // row.
    if (line.empty() || line.front() == '#') continue;
    fill.rows.emplace_back(line);
    fill.file_lines.push_back(number);
  }
  const auto open = OpenCells();
  // A wrong row count is reported, but up to nine rows are still checked so that all problems show
  // in one run.
  bool sound = fill.rows.size() == kFillRows;
  if (!sound) {
    problems.push_back({kFillFile, 0, 0, std::to_string(fill.rows.size()) + " rows",
                        "the fill has 9 rows of 16 squares, the crossword's own grid"});
  }
  for (std::size_t r = 0; r < fill.rows.size() && r < kFillRows; ++r) {
    auto& row = fill.rows[r];
    if (row.size() != kFillColumns) {
      sound = false;
      problems.push_back({kFillFile, fill.file_lines[r], 0, "the row has " + std::to_string(row.size()) + " squares",
                          "each row has 16: a letter for an open square, \".\" for a blocked one"});
      // A row of the wrong length is reported once, and its squares are not checked.
      continue;
    }
    for (std::size_t c = 0; c < kFillColumns; ++c) {
      const auto ch = static_cast<unsigned char>(row[c]);
      if (!open[r][c]) {
        if (ch != '.') {
          sound = false;
          problems.push_back({kFillFile, fill.file_lines[r], c + 1, "a letter on a blocked square",
                              "this square of the crossword's grid is blocked: write \".\""});
        }
      } else if (ch >= 0x80 || std::isalpha(ch) == 0) {
        sound = false;
        problems.push_back({kFillFile, fill.file_lines[r], c + 1, "no letter on an open square",
                            "the grid's open squares take the letters A to Z"});
      } else {
        // Open squares are upper-cased in place, so the answers compare with the upper-cased word
        // list.
        row[c] = static_cast<char>(std::toupper(ch));
      }
    }
  }
  // Any problem gives nullopt, so AnswerOf only ever indexes rows of the full size.
  if (!sound) return std::nullopt;
  return fill;
}

std::string AnswerOf(const CrosswordFill& fill, const CrosswordClue& clue, ClueDirection direction) {
  std::string answer;
  ForEachCell(clue, direction, [&](std::size_t r, std::size_t c) { answer += fill.rows[r][c]; });
  return answer;
}

void CheckCrossword(const IssueSource& issue, const std::filesystem::path& word_list, Problems& problems) {
  const auto fill = ReadCrosswordFill(issue, problems);
  if (!fill) return;

  const auto words = ReadWordList(word_list);
  // An empty list, whether unreadable or holding no all-letter lines, is only a warning, and the
  // solution picture is still compared.
  if (words.empty()) {
    problems.push_back({kFillFile, 0, 0, "the word list " + word_list.string() + " could not be read; the answers were not looked up",
                        "install Debian's wamerican (set-up does)", Severity::kWarning});
  } else {
    ForEachSlot([&](const CrosswordClue& clue, ClueDirection direction) {
      const auto answer = AnswerOf(*fill, clue, direction);
      if (words.contains(answer)) return;
      // The warning points at the clue's first square: its fill row's file line and its column
      // counted from 1.
      const std::size_t r = static_cast<std::size_t>((clue.row - kFirstCellRow) / 2);
      const std::size_t c = static_cast<std::size_t>((clue.column - kFirstCellColumn) / 2);
      problems.push_back({kFillFile, fill->file_lines[r], c + 1,
                          SlotName(clue, direction) + " \"" + answer + "\" is not in the word list",
                          "make sure the clue explains it, or choose a word of " + word_list.string(),
                          Severity::kWarning});
    });
  }

  // The solution picture must show this fill.
  const auto solution_bytes = issue.Read(kSolutionFile);
  if (!solution_bytes) return;  // the text check says the file is missing
  // The solution is parsed with no facts, so any "{name}" in it makes an error, and this
  // comparison is skipped.
  const auto parsed = ParseIssueText(*solution_bytes, kSolutionFile, {});
  if (std::holds_alternative<IssueTextError>(parsed)) return;  // the text check says what is wrong
  const auto& lines = std::get<std::vector<std::string>>(parsed);
  // A set collapses duplicates and sorts the messages, so the one quoted is the first in order and
  // the rest are only counted.
  std::set<std::string> differing;
  ForEachSlot([&](const CrosswordClue& clue, ClueDirection direction) {
    const auto answer = AnswerOf(*fill, clue, direction);
    std::string shown;
    for (int i = 0; i < clue.length; ++i) {
      const int row = clue.row + (direction == ClueDirection::kDown ? 2 * i : 0) - kSolutionFirstRow;
      const int column = clue.column + (direction == ClueDirection::kAcross ? 2 * i : 0) - kSolutionColumnOffset;
      const auto r = static_cast<std::size_t>(row);
      const auto c = static_cast<std::size_t>(column);
      // A negative offset wraps to a huge size_t, so it fails the bounds test like a short line
      // does and reads as "?", which never matches a letter.
      shown += r < lines.size() && c < lines[r].size() ? lines[r][c] : '?';
    }
    if (shown != answer) differing.insert(SlotName(clue, direction) + " shows \"" + shown + "\" for \"" + answer + "\"");
  });
  if (!differing.empty()) {
    problems.push_back({kSolutionFile, 0, 0,
                        "the solution picture does not show the fill: " + *differing.begin() +
                            (differing.size() > 1 ? " (and " + std::to_string(differing.size() - 1) + " more)" : ""),
                        "make it from the fill: tools/crossword_fill/crossword_fill.py solution " + kFillFile +
                            " > " + kSolutionFile});
  }
}

}  // namespace qv::issue
