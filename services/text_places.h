// Where each of the texts is shown: for every text role, the screen place of each of its
// lines (row, first column, width in characters) and how a line is set in its place. The pages
// place their texts from here, and the issue check measures every line against it, so a text
// that fits the check fits the screen. The page plan and the places are the magazine's own; the
// words in them are the issue's.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// How a line is set in its place.
enum class Setting : std::uint8_t {
  kAsWritten,          // from the place's first column, exactly as written
  kPadded,             // as written, blanks added to the place's width (covers what is under it)
  kCentred,            // trimmed and centred; an odd blank goes to the right
  kCentredLeaningRight,  // trimmed and centred; an odd blank goes to the left
};

// Whether a role must give a line for every place or may leave the last ones out.
enum class LineCount : std::uint8_t { kExactly, kAtMost };

struct LinePlace {
  int row;
  int column;
  int width;  // characters
};

struct TextPlace {
  std::string_view role;   // the file text/<role>.txt
  std::string_view where;  // the place in the editor's words, for the check's messages
  std::span<const LinePlace> lines;
  Setting setting;
  LineCount count;
};

namespace text_places {

// `count` places on consecutive rows from `row`, all at `column` with `width`.
template <std::size_t count>
constexpr std::array<LinePlace, count> Rows(int row, int column, int width) {
  std::array<LinePlace, count> places{};
  for (std::size_t i = 0; i < count; ++i) places[i] = {row + static_cast<int>(i), column, width};
  return places;
}

// The frame's title line at row 2 from column 18: the title and date padded to 52 characters,
// the volume and issue straight after them.
inline constexpr std::array<LinePlace, 2> kFrameTitle = {{{2, 18, 52}, {2, 70, 10}}};
// Right of the globe's box, left of the key help.
inline constexpr std::array<LinePlace, 9> kHelpSlogan = {{
    {4, 33, 15}, {5, 33, 15}, {6, 32, 15}, {7, 33, 15}, {8, 32, 15}, {9, 33, 15}, {10, 33, 14}, {11, 35, 13}, {12, 32, 15},
}};
// Below the globe, left of the key help (which starts at column 44).
inline constexpr std::array<LinePlace, 10> kHelpNotice = {{
    {13, 2, 39}, {14, 2, 39}, {15, 2, 39}, {16, 2, 39}, {17, 11, 30},
    {18, 2, 39}, {19, 2, 39}, {20, 2, 39}, {21, 2, 39}, {22, 6, 35},
}};
// The closing screen's box, 34 characters inside its double lines.
inline constexpr auto kClosingContact = Rows<6>(7, 24, 34);
inline constexpr std::array<LinePlace, 3> kClosingLines = {{{16, 10, 62}, {17, 23, 36}, {18, 16, 49}}};
inline constexpr std::array<LinePlace, 1> kTitleSlogan = {{{23, 23, 36}}};
// The masthead's bar; the circled C is drawn over its characters 20 to 23.
inline constexpr std::array<LinePlace, 1> kTitleMasthead = {{{26, 6, 71}}};
// The editorial from row 5, 18 lines over the editor's portrait.
inline constexpr auto kEditorial = Rows<18>(5, 1, 79);
// The survey over the flag; each line stands where the page puts it.
inline constexpr std::array<LinePlace, 11> kSurvey = {{
    {5, 32, 49}, {6, 23, 58}, {7, 19, 62}, {9, 15, 66}, {11, 24, 57}, {12, 29, 52},
    {13, 34, 47}, {14, 32, 49}, {15, 40, 41}, {16, 31, 50}, {17, 28, 53},
}};
// Inside the preview's box (its lines at columns 20 and 69), and the line under it.
inline constexpr auto kPreviewBox = Rows<7>(9, 21, 48);
inline constexpr std::array<LinePlace, 1> kPreviewAnnouncement = {{{17, 20, 60}}};
// The letter left of the comments panel (13 lines of 38, up to column 38), then 3 lines under it.
inline constexpr std::array<LinePlace, 16> kLetter = [] {
  std::array<LinePlace, 16> places{};
  for (int i = 0; i < 16; ++i) places[static_cast<std::size_t>(i)] = {4 + i, 1, i < 13 ? 38 : 79};
  return places;
}();
inline constexpr std::array<LinePlace, 1> kLetterSubmission = {{{21, 1, 79}}};
// The advertisement panel beside each story page: 15 lines inside its shading.
inline constexpr auto kArticleAdPanel = Rows<15>(5, 44, 32);
inline constexpr std::array<LinePlace, 1> kDoodleNotice = {{{4, 6, 69}}};
inline constexpr std::array<LinePlace, 1> kNumbergridNotice = {{{21, 24, 56}}};
inline constexpr std::array<LinePlace, 12> kNumbergridAd = {{
    {5, 20, 60}, {6, 20, 60}, {7, 20, 60}, {9, 20, 60}, {10, 20, 60}, {11, 20, 60},
    {12, 20, 60}, {13, 20, 60}, {15, 20, 60}, {16, 20, 60}, {17, 20, 60}, {18, 20, 60},
}};
// The crossword's advertisement in the shading left of the board.
inline constexpr auto kCrosswordAd = Rows<15>(5, 4, 32);
// The clue field of the crossword's panel, row 12 from column 49: one clue shown at a time.
inline constexpr std::array<LinePlace, 27> kAcrossClues = [] {
  std::array<LinePlace, 27> places{};
  for (auto& place : places) place = {12, 49, 29};
  return places;
}();
inline constexpr std::array<LinePlace, 28> kDownClues = [] {
  std::array<LinePlace, 28> places{};
  for (auto& place : places) place = {12, 49, 29};
  return places;
}();
inline constexpr auto kCrosswordSolution = Rows<19>(4, 45, 36);
// Under the story's entry on the index, in the entries' 35 columns.
inline constexpr auto kIndexStoryRating = Rows<2>(14, 40, 35);

}  // namespace text_places

inline constexpr std::array<TextPlace, 22> kTextPlaces = {{
    {"article_ad_panel", "the advertisement panel beside the story", text_places::kArticleAdPanel, Setting::kCentred, LineCount::kExactly},
    {"closing_contact", "the closing screen's box", text_places::kClosingContact, Setting::kCentred, LineCount::kExactly},
    {"closing_lines", "the closing screen's lines under the box", text_places::kClosingLines, Setting::kAsWritten, LineCount::kExactly},
    {"crossword_across_clues", "the crossword's clue field", text_places::kAcrossClues, Setting::kAsWritten, LineCount::kExactly},
    {"crossword_ad", "the crossword's advertisement", text_places::kCrosswordAd, Setting::kCentred, LineCount::kAtMost},
    {"crossword_down_clues", "the crossword's clue field", text_places::kDownClues, Setting::kAsWritten, LineCount::kExactly},
    {"crossword_solution", "the crossword's solution picture", text_places::kCrosswordSolution, Setting::kAsWritten, LineCount::kExactly},
    {"doodle_notice", "the doodle's caption line", text_places::kDoodleNotice, Setting::kAsWritten, LineCount::kExactly},
    {"editorial", "the editorial", text_places::kEditorial, Setting::kAsWritten, LineCount::kAtMost},
    {"frame_title", "the frame's title line", text_places::kFrameTitle, Setting::kPadded, LineCount::kExactly},
    {"help_notice", "the help screen's notice under the globe", text_places::kHelpNotice, Setting::kAsWritten, LineCount::kExactly},
    {"help_slogan", "the help screen's slogan beside the globe", text_places::kHelpSlogan, Setting::kAsWritten, LineCount::kExactly},
    {"index_story_rating", "the story's rating on the index", text_places::kIndexStoryRating, Setting::kCentredLeaningRight, LineCount::kExactly},
    {"letter", "the letter", text_places::kLetter, Setting::kAsWritten, LineCount::kAtMost},
    {"letter_submission", "the line under the letter", text_places::kLetterSubmission, Setting::kAsWritten, LineCount::kExactly},
    {"numbergrid_ad", "the number grid's advertisement", text_places::kNumbergridAd, Setting::kAsWritten, LineCount::kExactly},
    {"numbergrid_notice", "the line under the number grid", text_places::kNumbergridNotice, Setting::kAsWritten, LineCount::kExactly},
    {"preview_announcement", "the line under the preview's box", text_places::kPreviewAnnouncement, Setting::kAsWritten, LineCount::kExactly},
    {"preview_box", "the preview's box", text_places::kPreviewBox, Setting::kPadded, LineCount::kAtMost},
    {"survey", "the survey over the flag", text_places::kSurvey, Setting::kAsWritten, LineCount::kExactly},
    {"title_masthead", "the title screen's masthead bar", text_places::kTitleMasthead, Setting::kAsWritten, LineCount::kExactly},
    {"title_slogan", "the title screen's slogan", text_places::kTitleSlogan, Setting::kAsWritten, LineCount::kExactly},
}};

// The place of a role; nullopt for a name no place has.
constexpr std::optional<TextPlace> TextPlaceOf(std::string_view role) {
  for (const auto& place : kTextPlaces) {
    if (place.role == role) return place;
  }
  return std::nullopt;
}

// A line as it stands in a place of `width` characters: padded or centred, as the setting says.
// A line longer than its place is returned as written (the issue check does not let one pass).
inline std::string SetInPlace(std::string_view line, Setting setting, int width) {
  const auto size = static_cast<int>(line.size());
  if (setting == Setting::kAsWritten || size >= width) return std::string(line);
  if (setting == Setting::kPadded) return std::string(line) + std::string(static_cast<std::size_t>(width - size), ' ');
  const auto first = line.find_first_not_of(' ');
  const std::string_view text = first == std::string_view::npos ? std::string_view() : line.substr(first, line.find_last_not_of(' ') - first + 1);
  const int blanks = width - static_cast<int>(text.size());
  const int left = setting == Setting::kCentred ? blanks / 2 : (blanks + 1) / 2;
  return std::string(static_cast<std::size_t>(left), ' ') + std::string(text) +
         std::string(static_cast<std::size_t>(blanks - left), ' ');
}

}  // namespace qv
