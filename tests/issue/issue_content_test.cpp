// The issue's built-in texts and article files against the places the reader prints them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "services/issue_files.h"
#include "services/issue_text.h"
#include "tests/support/issue_pins.h"

namespace qv {
namespace {

const std::string kBlanks32(32, ' ');

struct RoleShape {
  IssueRole role;
  std::vector<std::size_t> lengths;  // exact, one per line
};

// Every role the reader prints at fixed rows and columns, with its exact line lengths.
const RoleShape kShapes[] = {
    {IssueRole::kFrameTitle, {52, 10}},
    {IssueRole::kHelpSlogan, {6, 6, 8, 7, 9, 6, 7, 3, 8}},
    {IssueRole::kHelpNotice, {34, 39, 39, 31, 14, 32, 27, 31, 38, 30}},
    {IssueRole::kClosingContact, {34, 34, 34, 34, 34, 34}},
    {IssueRole::kClosingLines, {62, 36, 49}},
    {IssueRole::kTitleSlogan, {36}},
    {IssueRole::kTitleMasthead, {71}},
    {IssueRole::kEditorial, {64, 24, 63, 64, 61, 34, 76, 62, 65, 64, 61, 77, 58, 78, 73, 76, 27, 56}},
    {IssueRole::kSurvey, {18, 36, 44, 52, 34, 22, 13, 17, 2, 19, 26}},
    {IssueRole::kPreviewBox, {48, 48, 48, 48, 48, 48, 48}},
    {IssueRole::kPreviewAnnouncement, {50}},
    {IssueRole::kLetter, {37, 37, 36, 36, 23, 35, 34, 34, 35, 23, 33, 32, 35, 72, 46, 61}},
    {IssueRole::kLetterSubmission, {79}},
    {IssueRole::kArticleAdPanel, std::vector<std::size_t>(15, 32)},
    {IssueRole::kDoodleNotice, {66}},
    {IssueRole::kNumbergridNotice, {33}},
};

TEST(IssueContent, EveryRoleHasItsLineCountAndLengths) {
  QV_PINS_JANUARY_9();
  for (const auto& shape : kShapes) {
    const auto lines = IssueLines(shape.role);
    ASSERT_EQ(lines.size(), shape.lengths.size()) << IssueRoleName(shape.role);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].size(), shape.lengths[i]) << IssueRoleName(shape.role) << " line " << i + 1 << ": |"
                                                   << lines[i] << "|";
    }
  }
}

TEST(IssueContent, NumberGridAdvertHasItsLengthsAndAddressLines) {
  QV_PINS_JANUARY_9();
  const auto ad = IssueLines(IssueRole::kNumbergridAd);
  const std::size_t lengths[] = {28, 27, 19, 26, 34, 28, 44, 49, 19};
  ASSERT_EQ(ad.size(), 12u);
  for (std::size_t i = 0; i < std::size(lengths); ++i) EXPECT_EQ(ad[i].size(), lengths[i]) << i + 1;
  for (std::size_t i = 9; i < 12; ++i) {
    EXPECT_LE(ad[i].size(), 60u) << i + 1;
    EXPECT_NE(ad[i].find_first_not_of(' '), std::string::npos) << i + 1;
  }
  EXPECT_EQ(ad[1].rfind("KalkoPUZZLE", 0), 0u) << ad[1];
}

TEST(IssueContent, LinesBeyondARoleAreEmpty) {
  QV_PINS_JANUARY_9();
  EXPECT_EQ(IssueLine(IssueRole::kSurvey, 11), "");
  EXPECT_EQ(IssueLine(IssueRole::kSurvey, 8), "or");
}

// Every role file of the issue has its identifier, and each identifier reads its own file.
TEST(IssueContent, EveryRoleFileIsARole) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QV_ISSUE_DIR) / "text")) {
    files.push_back(entry.path().stem().string());
  }
  std::sort(files.begin(), files.end());
  std::vector<std::string> roles;
  for (const auto& entry : kIssueRoles) {
    EXPECT_EQ(IssueRoleName(entry.role), entry.name);
    roles.emplace_back(entry.name);
  }
  EXPECT_EQ(roles, files);
}

TEST(IssueContent, FactsAreThoseOfThisIssue) {
  QV_PINS_JANUARY_9();
  EXPECT_EQ(IssueFact(Fact::kTitle), "The Quorvane");
  EXPECT_EQ(IssueFact(Fact::kDate), "January 9, 1995");
  EXPECT_EQ(IssueFact(Fact::kWeekday), "Monday");
  EXPECT_EQ(IssueFact(Fact::kVolume), "1");
  EXPECT_EQ(IssueFact(Fact::kIssue), "3");
  for (const Fact fact : {Fact::kPublisher, Fact::kEditor, Fact::kStreet, Fact::kCity, Fact::kEmail}) {
    EXPECT_FALSE(IssueFact(fact).empty()) << IssueFactName(fact);
  }
  // Telephone numbers stay in the range set aside for fiction.
  for (const Fact fact : {Fact::kPhone, Fact::kFax, Fact::kBbs}) {
    const std::string value(IssueFact(fact));
    EXPECT_TRUE(std::regex_search(value, std::regex("555-01[0-9][0-9]$"))) << IssueFactName(fact);
  }
}

TEST(IssueContent, FrameTitleIsTitleDateVolumeAndIssue) {
  QV_PINS_JANUARY_9();
  EXPECT_EQ(IssueLine(IssueRole::kFrameTitle, 0),
            " The Quorvane" + std::string(18, ' ') + "January 9, 1995" + std::string(6, ' '));
  EXPECT_EQ(IssueLine(IssueRole::kFrameTitle, 1), "VOL 1 - 3 ");
}

TEST(IssueContent, LinesThatMustBeBlankAreBlank) {
  QV_PINS_JANUARY_9();
  // The advertisement panel: blank, headline (2), blank, claim (4), blank, price (2), blank,
  // how to send (2), blank; lines counted from 1.
  for (const std::size_t line : {1, 4, 9, 12, 15}) {
    EXPECT_EQ(IssueLine(IssueRole::kArticleAdPanel, line - 1), kBlanks32) << line;
  }
  // The panel's other lines all say something.
  for (const std::size_t line : {2, 3, 5, 6, 7, 8, 10, 11, 13, 14}) {
    EXPECT_NE(IssueLine(IssueRole::kArticleAdPanel, line - 1), kBlanks32) << line;
  }
}

TEST(IssueContent, LayoutDetailsOfThePages) {
  QV_PINS_JANUARY_9();
  const auto editorial = IssueLines(IssueRole::kEditorial);
  ASSERT_EQ(editorial.size(), 18u);
  for (std::size_t i = 0; i < editorial.size(); ++i) {
    const bool opens_paragraph = i == 0 || i == 2 || i == 6 || i == 13 || i == 17;
    EXPECT_EQ(editorial[i].rfind("    ", 0) == 0 && editorial[i][4] != ' ', opens_paragraph)
        << "editorial line " << i + 1;
  }
  // Line 7 ends with six blanks and the picture's caption at columns 72 to 76.
  EXPECT_EQ(editorial[6].substr(65, 6), std::string(6, ' '));
  EXPECT_NE(editorial[6][64], ' ');
  EXPECT_NE(editorial[6][71], ' ');
  EXPECT_NE(editorial[6][75], ' ');

  const auto letter = IssueLines(IssueRole::kLetter);
  ASSERT_EQ(letter.size(), 16u);
  EXPECT_EQ(letter[15].find_first_not_of(' '), 27u) << "signature indented by 27 blanks";

  EXPECT_EQ(IssueLine(IssueRole::kSurvey, 8), "or");
  EXPECT_EQ(IssueLine(IssueRole::kSurvey, 6), IssueFact(Fact::kEditor));
  EXPECT_NE(IssueLine(IssueRole::kSurvey, 7).find(IssueFact(Fact::kEmail)), std::string::npos);
  EXPECT_NE(IssueLine(IssueRole::kSurvey, 9).find(IssueFact(Fact::kFax)), std::string::npos);

  // The 27-character line of the help notice opens with a word in double quotes.
  EXPECT_TRUE(std::regex_search(std::string(IssueLine(IssueRole::kHelpNotice, 6)), std::regex("^\"[A-Za-z]+\" ")));

  // The circled-C mark is drawn over characters 20 to 23 of the masthead: they stay blank.
  EXPECT_EQ(IssueLine(IssueRole::kTitleMasthead, 0).substr(19, 4), "    ");
  EXPECT_NE(IssueLine(IssueRole::kTitleMasthead, 0).find("January 9, 1995"), std::string::npos);

  const auto contact = IssueLines(IssueRole::kClosingContact);
  ASSERT_EQ(contact.size(), 6u);
  EXPECT_EQ(contact[2], std::string(16, ' ') + "by" + std::string(16, ' '));
  for (const Fact fact : {Fact::kTitle, Fact::kPublisher, Fact::kStreet, Fact::kCity, Fact::kPhone, Fact::kFax}) {
    bool found = false;
    for (const auto& line : contact) found = found || line.find(IssueFact(fact)) != std::string::npos;
    EXPECT_TRUE(found) << IssueFactName(fact);
  }
  EXPECT_NE(IssueLine(IssueRole::kClosingLines, 1).find(IssueFact(Fact::kEmail)), std::string::npos);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The story pages as the build made them ready for the reader: CR LF lines of code page 437.
TEST(IssueContent, StoryPagesFitTheArticleLayout) {
  for (int page = 1; page <= kStoryPages; ++page) {
    const std::string name = "S" + std::to_string(page);
    const auto bytes = ReadFile(std::string(QV_ISSUE_FILES_DIR) + "/" + name);
    ASSERT_FALSE(bytes.empty()) << name;
    ASSERT_TRUE(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n") << name << " ends with CR LF";
    std::size_t lines = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
      const auto end = bytes.find("\r\n", start);
      ASSERT_NE(end, std::string::npos) << name;
      const auto line = bytes.substr(start, end - start);
      ++lines;
      EXPECT_LE(line.size(), 39u) << name << " line " << lines << ": " << line;
      for (const char ch : line) {
        const auto b = static_cast<unsigned char>(ch);
        // Printable glyphs only: no stray CR or LF, no Ctrl-Z that would end the file early.
        EXPECT_TRUE(b >= 32 && b != 127) << name << " line " << lines << " byte " << int(b);
      }
      start = end + 2;
    }
    EXPECT_LE(lines, 17u) << name;
    EXPECT_GE(lines, 8u) << name << " is a page of the story, not a stub";
  }
}

// Every telephone number the issue shows, in any text or story page, is a whole number with its
// area code, in the range set aside for fiction.
TEST(IssueContent, EveryTelephoneNumberShownIsWholeAndFictional) {
  std::vector<std::pair<std::string, std::string>> texts;  // where, what
  const std::filesystem::path issue = QV_ISSUE_FILES_DIR;
  for (const auto& role : kIssueRoles) {
    for (const auto& line : role.lines) texts.emplace_back(role.name, line);
  }
  for (int page = 1; page <= kStoryPages; ++page) {
    const std::string name = "S" + std::to_string(page);
    texts.emplace_back(name, ReadFile((issue / name).string()));
  }
  ASSERT_GT(texts.size(), 100u);
  const std::regex number(R"((\d{3}-)?\d{3}-\d{4})");
  const std::regex fictional(R"(\d{3}-555-01\d\d)");
  int seen = 0;
  for (const auto& [where, text] : texts) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
      ++seen;
      EXPECT_TRUE(std::regex_match(it->str(), fictional)) << where << ": " << it->str();
    }
  }
  EXPECT_GE(seen, 5) << "the contact block, survey, doodle notice and adverts give numbers";
}

}  // namespace
}  // namespace qv
