/*
 * Checks facts.txt and every text role file against the screen place it fills. CheckFacts parses
 * the facts and reports any required fact that is missing. It also checks the story title's fit in
 * the index entry and the form of the puzzle number, then returns the facts for CheckTexts.
 * CheckTexts runs CheckRole for each entry of kTextPlaces, parsing the role file with those facts
 * inserted and comparing its line count and each line's shown width with the place. Last, it
 * reports files in text/ that no place uses.
 */
#include "check_texts.h"

#include <array>
#include <set>
#include <string>

#include "charset/cp437.h"
#include "file_io.h"
#include "services/text_places.h"

namespace qv::issue {
namespace {

// The facts the reader itself shows or counts on, beside those the texts insert.
constexpr std::array<std::string_view, 8> kRequiredFacts = {
    "title", "date", "weekday", "year", "volume", "issue", "story_title", "puzzle_number",
};

// The index names the story "- <story_title> (Short Story)" in the entries' 35 columns.
constexpr std::size_t kIndexLabelWidth = 35;
// The two literals join to "-  (Short Story)", 16 characters, so with 35 columns a title may have
// 19.
constexpr std::size_t kIndexLabelWords = std::string_view("- " " (Short Story)").size();

// Characters on the PC's screen of a UTF-8 fact (already checked to have a glyph each).
std::size_t ScreenLength(const std::string& utf8) {
  // When the fact cannot be converted, its UTF-8 byte count is used instead.
  const auto cp437 = Utf8ToCp437(utf8);
  return cp437 ? cp437->size() : utf8.size();
}

std::size_t FactLine(std::string_view text, std::string_view name) {
  std::size_t line = 1;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    auto row = text.substr(start, end - start);
    const auto first = row.find_first_not_of(" \t");
    if (first != std::string_view::npos && row.substr(first).starts_with(name)) {
      const auto rest = row.substr(first + name.size());
      const auto equals = rest.find_first_not_of(" \t");
      if (equals != std::string_view::npos && rest[equals] == '=') return line;
    }
    ++line;
    start = end + 1;
  }
  return 1;
}

// Centred settings ignore the spaces around the text, so "  AB " counts 2 and an all-blank line
// counts 0; other settings count every character, spaces included.
std::size_t ShownLength(const std::string& line, Setting setting) {
  if (setting != Setting::kCentred && setting != Setting::kCentredLeaningRight) return line.size();
  const auto first = line.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  return line.find_last_not_of(' ') - first + 1;
}

// Lists each fact of a line once, in first-seen order, as {name} = "value"; an unknown fact shows
// an empty value.
std::string FactsNamed(const std::vector<std::string>& facts, const IssueFacts& values) {
  std::string out;
  std::set<std::string> seen;
  for (const auto& name : facts) {
    if (!seen.insert(name).second) continue;
    const auto value = values.find(name);
    out += (out.empty() ? "" : ", ") + std::string("{") + name + "} = \"" +
           (value == values.end() ? std::string() : value->second) + "\"";
  }
  return out;
}

// A missing or unparsable file ends the check of this role; otherwise both the line count and each
// shown line's width are checked.
void CheckRole(const IssueSource& issue, const TextPlace& place, const IssueFacts& facts,
               Problems& problems) {
  const std::string file = "text/" + std::string(place.role) + ".txt";
  const auto bytes = issue.Read(file);
  if (!bytes) {
    problems.push_back({file, 0, 0, "the file is missing or cannot be read",
                        "every issue has the text of " + std::string(place.where) + " here"});
    return;
  }
  const auto parsed = ParseIssueTextLines(*bytes, file, facts);
  if (const auto* error = std::get_if<IssueTextError>(&parsed)) {
    problems.push_back({file, error->line, 0, error->message,
                        "a text line is |written between bars|, {fact} inserts a fact, # starts a comment"});
    return;
  }
  const auto& lines = std::get<std::vector<ShownLine>>(parsed);
  const auto places = place.lines.size();
  const std::string where(place.where);
  // Surplus lines are reported at the file line of the first one not shown; too few lines matters
  // only for places that need exactly their count.
  if (lines.size() > places) {
    problems.push_back({file, lines[places].file_line, 1,
                        std::to_string(lines.size()) + " lines; line " + std::to_string(places + 1) + " and after are not shown",
                        where + " holds " + std::to_string(places) + " lines"});
  } else if (place.count == LineCount::kExactly && lines.size() < places) {
    problems.push_back({file, 0, 0, std::to_string(lines.size()) + " lines; the place would show " +
                                        std::to_string(places - lines.size()) + " empty",
                        where + " shows exactly " + std::to_string(places) + " lines"});
  }
  // Lines past the place's count have no width to check.
  for (std::size_t i = 0; i < lines.size() && i < places; ++i) {
    const auto width = static_cast<std::size_t>(place.lines[i].width);
    const auto length = ShownLength(lines[i].text, place.setting);
    if (length <= width) continue;
    std::string what = "line " + std::to_string(i + 1) + " is " + std::to_string(length) + " characters";
    // Naming the inserted facts and their values shows which fact made the line long.
    if (!lines[i].facts.empty()) what += ", with " + FactsNamed(lines[i].facts, facts);
    problems.push_back({file, lines[i].file_line, width + 2, what,
                        where + " holds " + std::to_string(width) + " on this line"});
  }
}

}  // namespace

// Returns nullopt only when the file is missing or does not parse; missing or faulty facts are
// reported, but the facts still return so the texts can be checked too.
std::optional<IssueFacts> CheckFacts(const IssueSource& issue, Problems& problems) {
  const std::string file = "facts.txt";
  const auto bytes = issue.Read(file);
  if (!bytes) {
    problems.push_back({file, 0, 0, "the file is missing or cannot be read",
                        "every issue has its facts, one \"name = value\" a line"});
    return std::nullopt;
  }
  auto parsed = ParseIssueFacts(*bytes, file);
  if (const auto* error = std::get_if<IssueTextError>(&parsed)) {
    problems.push_back({file, error->line, 0, error->message, "one \"name = value\" a line, # starts a comment"});
    return std::nullopt;
  }
  auto facts = std::get<IssueFacts>(std::move(parsed));
  for (const auto name : kRequiredFacts) {
    if (!facts.contains(name)) {
      problems.push_back({file, 0, 0, "the fact \"" + std::string(name) + "\" is missing",
                          "every issue gives it: \"" + std::string(name) + " = ...\""});
    }
  }
  if (const auto title = facts.find("story_title"); title != facts.end()) {
    const auto label = kIndexLabelWords + ScreenLength(title->second);
    if (label > kIndexLabelWidth) {
      problems.push_back({file, FactLine(*bytes, "story_title"), 0,
                          "the story's index entry \"- " + title->second + " (Short Story)\" is " +
                              std::to_string(label) + " characters",
                          "the index entry holds " + std::to_string(kIndexLabelWidth) + "; the title at most " +
                              std::to_string(kIndexLabelWidth - kIndexLabelWords)});
    }
  }
  if (const auto number = facts.find("puzzle_number"); number != facts.end()) {
    const auto& value = number->second;
    // Only one to three ASCII digits pass: "7" and "042" do, while "", "1234" and "-1" fail.
    const bool digits = !value.empty() && value.size() <= 3 && value.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) {
      problems.push_back({file, FactLine(*bytes, "puzzle_number"), 0,
                          "the puzzle's number \"" + value + "\" is not a number of 1 to 3 digits",
                          "it is shown as \"PUZZLE #<number>\""});
    }
  }
  return facts;
}

int CheckTexts(const IssueSource& issue, const IssueFacts& facts, Problems& problems) {
  int checked = 0;
  // Every place counts as checked, even when its file is missing.
  for (const auto& place : kTextPlaces) {
    CheckRole(issue, place, facts, problems);
    ++checked;
  }
  for (const auto& name : issue.FilesIn("text")) {
    const std::filesystem::path entry(name);
    // Only a .txt whose stem names a text place is expected; anything else in text/, other
    // extensions included, is reported.
    if (entry.extension() == ".txt" && TextPlaceOf(entry.stem().string())) continue;
    problems.push_back({"text/" + name, 0, 0, "no place on the screen shows this file",
                        "the texts are the files named in the issue's guide (issues/README.md)"});
  }
  return checked;
}

}  // namespace qv::issue
