/*
 * Makes the next week's issue folder from an earlier one. MakeNewIssue reads facts.txt, moves the
 * date on seven days, bumps the issue and puzzle numbers, and recomputes the survey deadline when
 * the old facts had one. It then copies the folder and rewrites facts.txt with comments and order
 * kept. Last, it heads each text file with its limits line and gives each crossword clue a slot
 * note, with its answer when the fill can be read. LatestIssueBeside picks the folder to start
 * from when none is named.
 */
#include "new_issue.h"

#include <array>
#include <chrono>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "check_crossword.h"
#include "file_io.h"
#include "problem.h"
#include "services/text_places.h"

namespace qv::issue {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// Index m holds month m + 1, and both ParseDate and LongDate rely on this.
constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December",
};
// The short forms the magazine writes in deadlines.
constexpr std::array<std::string_view, 12> kShortMonths = {
    "Jan.", "Feb.", "March", "April", "May", "June", "July", "Aug.", "Sept.", "Oct.", "Nov.", "Dec.",
};

// Only full month names match, so a short form such as "Jan." is refused. A day that does not
// exist, such as February 30, fails ok() and gives nullopt.
std::optional<year_month_day> ParseDate(const std::string& text) {
  static const std::regex kDate(R"(^\s*([A-Za-z]+) (\d{1,2}), (\d{4})\s*$)");
  std::smatch match;
  if (!std::regex_match(text, match, kDate)) return std::nullopt;
  for (std::size_t m = 0; m < kMonths.size(); ++m) {
    if (match[1].str() != kMonths[m]) continue;
    const year_month_day date{year{std::stoi(match[3].str())}, month{static_cast<unsigned>(m + 1)},
                              day{static_cast<unsigned>(std::stoi(match[2].str()))}};
    if (date.ok()) return date;
  }
  return std::nullopt;
}

// LongDate writes the form ParseDate reads, so a date it writes parses again.
std::string LongDate(const year_month_day& date) {
  return std::string(kMonths[static_cast<unsigned>(date.month()) - 1]) + " " +
         std::to_string(static_cast<unsigned>(date.day())) + ", " + std::to_string(static_cast<int>(date.year()));
}

// "name = value" lines of facts.txt with new values; comments and order kept.
std::string WithFacts(const std::string& text, const std::map<std::string, std::string>& values) {
  std::istringstream in(text);
  std::string out;
  std::string line;
  // Groups 1 and 3 keep the indent and the spacing around "=", and only the value is replaced.
  // Comments, lines that do not match, and names not in `values` pass unchanged.
  static const std::regex kFact(R"(^(\s*)([A-Za-z0-9_]+)(\s*=\s*)(.*)$)");
  while (std::getline(in, line)) {
    std::smatch match;
    if (std::regex_match(line, match, kFact)) {
      if (const auto value = values.find(match[2].str()); value != values.end()) {
        line = match[1].str() + match[2].str() + match[3].str() + value->second;
      }
    }
    out += line + "\n";
  }
  return out;
}

std::string NextNumber(const std::string& number) {
  // "41" gives "42" and "007" gives "8". An empty or non-numeric number such as "12a" is returned
  // unchanged.
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return number;
  return std::to_string(std::stoi(number) + 1);
}

constexpr std::string_view kLimitsMark = "# Limits: ";

// The first line's width is read directly, so the place must have at least one line. Widths 30, 30
// and 28 give "28 to 30".
std::string LimitsOf(const TextPlace& place) {
  std::string widths;
  int narrowest = place.lines.front().width;
  int widest = narrowest;
  for (const auto& line : place.lines) {
    narrowest = std::min(narrowest, line.width);
    widest = std::max(widest, line.width);
  }
  widths = narrowest == widest ? std::to_string(widest) : std::to_string(narrowest) + " to " + std::to_string(widest);
  std::string out = std::string(kLimitsMark) + std::string(place.where) + ", " +
                    (place.count == LineCount::kExactly ? "exactly " : "at most ") + std::to_string(place.lines.size()) +
                    " lines of at most " + widths + " characters";
  switch (place.setting) {
    case Setting::kCentred:
    case Setting::kCentredLeaningRight: out += "; the reader centres each line"; break;
    case Setting::kPadded: out += "; the reader pads each line with blanks"; break;
    case Setting::kAsWritten: out += "; each line stands as written"; break;
  }
  return out + " (quorvane-issue check measures them)";
}

// The text file with its limits line first, any earlier limits line dropped.
std::string WithLimits(const std::string& text, const TextPlace& place) {
  std::istringstream in(text);
  std::string out = LimitsOf(place) + "\n";
  std::string line;
  while (std::getline(in, line)) {
    // Earlier limits lines are dropped wherever they stand, so running this again still gives
    // exactly one.
    if (!line.starts_with(kLimitsMark)) out += line + "\n";
  }
  return out;
}

// A clue file with a comment before each clue: its slot's number, length and current answer.
template <std::size_t count>
std::string WithSlots(const std::string& text, const std::array<CrosswordClue, count>& clues, ClueDirection direction,
                      const std::optional<CrosswordFill>& fill) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  // A slot note ("# 1 Across, 3 letters: AFT", or as older issues wrote it) is written anew;
  // other comments stay.
  static const std::regex kSlotNote(R"(^# \d+ (Across|Down)\b)");
  std::string out;
  // Comments wait here until the next non-comment line decides whether their slot notes are
  // dropped.
  std::vector<std::string> pending;
  std::size_t clue = 0;
  const char* way = direction == ClueDirection::kAcross ? " Across" : " Down";
  for (const auto& current : lines) {
    if (current.starts_with("#")) {
      pending.push_back(current);
      continue;
    }
    // The n-th line starting with "|" is a clue and takes clues[n]. Clues beyond `count` get no
    // note.
    if (current.starts_with("|")) {
      if (clue < count) {
        for (const auto& kept : pending) {
          // Old slot notes are matched by the regex and dropped. The other comments keep their
          // order before the new note.
          if (!std::regex_search(kept, kSlotNote)) out += kept + "\n";
        }
        const auto& slot = clues[clue];
        // Without a readable fill, the note ends at the letter count, with no answer.
        out += "# " + std::to_string(slot.number) + way + ", " + std::to_string(slot.length) + " letters" +
               (fill ? ": " + AnswerOf(*fill, slot, direction) : std::string()) + "\n";
      }
      ++clue;
      pending.clear();
    } else {
      // Before a line that is not a clue, pending comments are written as they stand, slot notes
      // included.
      for (const auto& kept : pending) out += kept + "\n";
      pending.clear();
    }
    out += current + "\n";
  }
  // Comments after the last line are kept.
  for (const auto& kept : pending) out += kept + "\n";
  return out;
}

}  // namespace

std::optional<std::string> NextWeeksDate(const std::string& date) {
  const auto parsed = ParseDate(date);
  if (!parsed) return std::nullopt;
  // sys_days arithmetic carries over month and year ends, so the last week of December gives a
  // January date.
  return LongDate(year_month_day{sys_days{*parsed} + days{7}});
}

std::optional<std::string> SurveyDeadline(const std::string& date) {
  const auto parsed = ParseDate(date);
  if (!parsed) return std::nullopt;
  // Counting starts the day after, so a Thursday gives the following Thursday, and a Monday gives
  // the Thursday three days later.
  sys_days day_of = sys_days{*parsed} + days{1};
  while (weekday{day_of} != Thursday) day_of += days{1};
  const year_month_day thursday{day_of};
  return "Thursday, " + std::string(kShortMonths[static_cast<unsigned>(thursday.month()) - 1]) + " " +
         std::to_string(static_cast<unsigned>(thursday.day()));
}

fs::path LatestIssueBeside(const fs::path& to) {
  // These names compare as text in date order, so the greatest name is the latest issue.
  static const std::regex kDated(R"(^\d{4}-\d{2}-\d{2}$)");
  fs::path latest;
  std::error_code error;
  // A bare name with no parent path is looked up in the current directory.
  const auto parent = to.has_parent_path() ? to.parent_path() : fs::path(".");
  for (const auto& entry : fs::directory_iterator(parent, error)) {
    const auto name = entry.path().filename().string();
    if (!std::regex_match(name, kDated) || !fs::exists(entry.path() / "facts.txt")) continue;
    // The target is skipped, so an existing `to` is never its own source.
    if (fs::absolute(entry.path()) == fs::absolute(to)) continue;
    if (latest.empty() || name > latest.filename().string()) latest = entry.path();
  }
  return latest;
}

std::string MakeNewIssue(const fs::path& from, const fs::path& to) {
  std::error_code error;
  const auto facts_text = ReadWholeFile(from / "facts.txt");
  if (!facts_text) return (from / "facts.txt").string() + ": cannot be read; is " + from.string() + " an issue's folder?";
  // An existing empty folder is accepted as the target.
  if (fs::exists(to, error) && !fs::is_empty(to, error)) return to.string() + ": exists and is not empty";

  std::map<std::string, std::string> facts;
  static const std::regex kFact(R"(^\s*([A-Za-z0-9_]+)\s*=\s*(.*)$)");
  std::istringstream in(*facts_text);
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    // Comment lines are skipped, and a repeated name keeps its last value.
    if (!line.starts_with("#") && std::regex_match(line, match, kFact)) facts[match[1].str()] = match[2].str();
  }
  // A missing date is read as empty, which fails to parse and returns the message below.
  const auto date = NextWeeksDate(facts["date"]);
  if (!date) return (from / "facts.txt").string() + ": the date \"" + facts["date"] + "\" is not written \"January 9, 1995\"";
  std::map<std::string, std::string> values = {
      {"date", *date},
      {"weekday", "Monday"},
      {"year", date->substr(date->size() - 4)},
      {"issue", NextNumber(facts["issue"])},
      {"puzzle_number", NextNumber(facts["puzzle_number"])},
  };
  // SurveyDeadline parses the date NextWeeksDate just wrote, so dereferencing is sound. The
  // deadline is added only when the old issue had one.
  if (facts.contains("survey_deadline")) values["survey_deadline"] = *SurveyDeadline(*date);

  fs::create_directories(to, error);
  if (error) return to.string() + ": cannot be made: " + error.message();
  // `to` is empty at this point, so skip_existing leaves every file of `from` to be copied.
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::skip_existing, error);
  if (error) return to.string() + ": the files cannot be copied: " + error.message();
  if (!WriteWholeFile(to / "facts.txt", WithFacts(*facts_text, values))) return (to / "facts.txt").string() + ": cannot be written";

  Problems ignored;
  // The fill is read from the new copy, and its problems are ignored. A missing fill leaves the
  // clue notes without answers.
  const auto fill = ReadCrosswordFill(FolderSource(to), ignored);
  for (const auto& place : kTextPlaces) {
    const auto path = to / "text" / (std::string(place.role) + ".txt");
    auto text = ReadWholeFile(path);
    if (!text) continue;  // the check says it is missing
    std::string headed = WithLimits(*text, place);
    // The limits line does not look like a slot note, so WithSlots keeps it at the head of the
    // file.
    if (place.role == "crossword_across_clues") headed = WithSlots(headed, kAcrossClues, ClueDirection::kAcross, fill);
    if (place.role == "crossword_down_clues") headed = WithSlots(headed, kDownClues, ClueDirection::kDown, fill);
    if (!WriteWholeFile(path, headed)) return path.string() + ": cannot be written";
  }
  // Empty means the new folder is complete.
  return {};
}

}  // namespace qv::issue
