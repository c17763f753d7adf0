#include "screen_words.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "machine/display.h"
#include "puzzles/numbergrid/grid_state.h"
#include "puzzles/numbergrid/number_grid.h"
#include "reader/current_screen.h"
#include "screen_out/screen_text.h"
#include "services/issue_text.h"
#include "services/key_prompt.h"

namespace qv::web {
namespace {

constexpr std::string_view kShade = "\u2591";   // "░": a hidden number of the grid
constexpr std::string_view kSquare = "\u25A0";  // "■": a letter place of the crossword's answer

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The words of a line, split at runs of `gap` or more blanks.
std::vector<std::string> Words(std::string_view line, std::size_t gap) {
  std::vector<std::string> words;
  std::size_t at = line.find_first_not_of(' ');
  while (at != std::string_view::npos) {
    std::size_t end = line.find(std::string(gap, ' '), at);
    if (end == std::string_view::npos) end = line.find_last_not_of(' ') + 1;
    words.emplace_back(line.substr(at, end - at));
    at = line.find_first_not_of(' ', end);
  }
  return words;
}

// Single characters one blank apart: "W E E K L Y".
bool IsLetterSpaced(std::string_view word) {
  if (word.size() < 3 || word.size() % 2 == 0) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if ((word[i] == ' ') != (i % 2 == 1)) return false;
  }
  return true;
}

// "Y O U R   W E E K L Y" reads "YOUR WEEKLY": a line made only of letter-spaced words (words
// two or more blanks apart) is closed up.
std::string ClosedUp(const std::string& line) {
  const std::vector<std::string> words = Words(line, 2);
  if (words.empty() || !std::all_of(words.begin(), words.end(), [](const std::string& word) { return IsLetterSpaced(word); })) {
    return line;
  }
  std::string closed;
  for (std::string word : words) {
    word.erase(std::remove(word.begin(), word.end(), ' '), word.end());
    closed += (closed.empty() ? "" : " ") + word;
  }
  return closed;
}

// "a■■" reads "a 2 blanks".
std::string BlanksAsWords(const std::string& line) {
  std::string spoken;
  std::size_t at = 0;
  for (std::size_t run = line.find(kSquare); run != std::string::npos; run = line.find(kSquare, at)) {
    spoken += line.substr(at, run - at);
    int count = 0;
    for (at = run; line.compare(at, kSquare.size(), kSquare) == 0; at += kSquare.size()) ++count;
    if (!spoken.empty() && spoken.back() != ' ') spoken += ' ';
    spoken += std::to_string(count) + (count == 1 ? " blank" : " blanks");
    if (at < line.size() && line[at] != ' ') spoken += ' ';
  }
  return spoken + line.substr(at);
}

// A row of the number grid: numbers or hidden marks, then "= total".
bool IsGridRow(const std::string& region) {
  const std::vector<std::string> words = Words(region, 1);
  if (words.size() < 4 || words[words.size() - 2] != "=") return false;
  const auto is_number = [](const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return is_number(words.back()) && std::all_of(words.begin(), words.end() - 2, [&](const std::string& word) {
           return word == kShade || (word.size() == 1 && is_number(word));
         });
}

// The number grid's selected hidden cell while the puzzle is played: "Selected: row 2, column
// 4, hidden" (or its answer); "" when none is.
std::string SelectedCellWords() {
  if (CurrentKeyPrompt() != KeyPrompt::kNumberGrid) return "";
  const int selected = GridState().gridSelection;
  const GridCellPlace place = HiddenCellPlace(selected);
  if (place.row == 0) return "";
  const int answer = GridAnswer(selected);
  return "Selected: row " + std::to_string(place.row) + ", column " + std::to_string(place.column) + ", " +
         (answer == 0 ? std::string("hidden") : "your answer " + std::to_string(answer));
}

}  // namespace

std::string SpokenLine(const std::string& line) {
  std::string spoken = BlanksAsWords(ClosedUp(line));
  // A mark standing for a number is a hidden number; in a sentence it is the mark itself.
  return ReplaceAll(spoken, kShade, IsGridRow(spoken) ? "hidden" : "(shaded square)");
}

std::vector<std::string> SpokenRegions(const Display& display) {
  std::vector<std::string> regions;
  if (CurrentScreenKind() == ScreenKind::kTitle) regions.emplace_back(IssueFact(Fact::kTitle));  // drawn, not printed
  std::vector<std::string> grid_rows;
  std::size_t grid_at = std::string::npos;
  for (const TextRegion& region : ScreenTextRegions(display)) {
    std::string text;
    for (const std::string& line : region.lines) text += (text.empty() ? "" : "\n") + line;
    // The grid's rows are read together, from where the first stands: text printed beside the
    // grid (the keys, the prompt for an answer) comes after them, not between.
    if (IsGridRow(text)) {
      if (grid_at == std::string::npos) grid_at = regions.size();
      grid_rows.push_back(SpokenLine(text));
      continue;
    }
    std::string spoken;
    for (const std::string& line : region.lines) spoken += (spoken.empty() ? "" : "\n") + SpokenLine(line);
    regions.push_back(std::move(spoken));
  }
  if (grid_at != std::string::npos) {
    if (std::string selected = SelectedCellWords(); !selected.empty()) grid_rows.push_back(std::move(selected));
    regions.insert(regions.begin() + static_cast<std::ptrdiff_t>(grid_at), grid_rows.begin(), grid_rows.end());
  }
  return regions;
}

}  // namespace qv::web
