/*
 * Tests the tools that read an issue's text sources. ParseIssueText turns a role file of
 * bar-delimited lines into shown lines, substitutes facts and converts text to code page 437.
 * ParseIssueFacts reads name = value lines. Both return a variant holding either the result or an
 * IssueTextError, whose Describe gives "file:line: fault". LinesOf and ErrorOf run the text parser
 * against one small fact table, so each test states only a text and what it should give.
 */
#include "tools/issue_pack/issue_text_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace qv {
namespace {

// The "arrow" fact holds a non-ASCII character, so substituted values are checked for conversion
// as well as literal text.
const IssueFacts kFacts = {{"title", "The Quorvane"}, {"bbs", "705-555-0164"}, {"arrow", "»"}};

// On a parse error it records a failure and returns no lines, so the caller's comparison fails too
// and shows both.
std::vector<std::string> LinesOf(std::string_view text) {
  auto parsed = ParseIssueText(text, "role.txt", kFacts);
  if (const auto* error = std::get_if<IssueTextError>(&parsed)) {
    ADD_FAILURE() << error->Describe();
    return {};
  }
  return std::get<std::vector<std::string>>(parsed);
}

// Gives "no error" when parsing succeeds, so a case that expected a refusal fails with a readable
// mismatch.
std::string ErrorOf(std::string_view text) {
  auto parsed = ParseIssueText(text, "role.txt", kFacts);
  const auto* error = std::get_if<IssueTextError>(&parsed);
  return error ? error->Describe() : "no error";
}

// A whitespace-only line and an indented comment are skipped. "||" gives an empty shown line. A CR
// before the LF is dropped. Only the outer bars delimit, so inner bars and a leading "#" stay
// text. The last line needs no newline.
TEST(IssueTextParser, ShownLinesKeepTheirBlanksAndSkipCommentsAndEmptyLines) {
  const auto lines = LinesOf(
      "# a comment\n"
      "\n"
      "|  two blanks before, one after |\n"
      "   \t\n"
      "  # an indented comment\n"
      "||\n"
      "|bars | inside|\r\n"
      "|#not a comment|");
  EXPECT_EQ(lines, (std::vector<std::string>{"  two blanks before, one after ", "", "bars | inside",
                                             "#not a comment"}));
}

// Braces: "{{" yields one "{", a "}" without an opening brace stands as itself, and a fact's value
// goes through the same code page 437 conversion as the text around it.
TEST(IssueTextParser, FactsAndBracesAreSubstituted) {
  struct Case { const char* text; std::string shown; };
  const Case cases[] = {
      {"|{title}|", "The Quorvane"},
      {"|Call {bbs}, {title}!|", "Call 705-555-0164, The Quorvane!"},
      {"|{{title}|", "{title}"},                 // "{{" is a literal brace
      {"|a}b{{{title}}|", "a}b{The Quorvane}"},  // a lone "}" is itself
      {"|{arrow}+\xC2\xAB|", "\xAF+\xAE"},          // facts are converted to code page 437 too
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LinesOf(c.text), std::vector<std::string>{c.shown}) << c.text;
  }
}

TEST(IssueTextParser, UnicodeLookAlikesBecomeCodePage437) {
  // ░ 176, ▓ 178, ─ 196, ╔ 201, é 130, ■ 254
  EXPECT_EQ(LinesOf("|\u2591\u2593\u2500\u2554\u00E9\u25A0|"),
            std::vector<std::string>{"\xB0\xB2\xC4\xC9\x82\xFE"});
}

// Character positions count from 1 within the text between the bars and count characters, not
// bytes. In "price € 5" the euro sign is character 7. Bars must open the line, so an indented bar
// line is refused. Overlong and cut-off UTF-8 sequences are refused like a lone lead byte.
TEST(IssueTextParser, MalformedLinesNameTheFileLineAndFault) {
  struct Case { const char* text; std::string error; };
  const Case cases[] = {
      {"|ok|\nno bars\n", "role.txt:2: a text line is written between bars: |text|"},
      {"|open only\n", "role.txt:1: a text line is written between bars: |text|"},
      {"|\n", "role.txt:1: a text line is written between bars: |text|"},
      {" |indented|\n", "role.txt:1: a text line is written between bars: |text|"},
      {"\n# c\n|{nothing}|\n", "role.txt:3: unknown fact \"nothing\""},
      {"|{title|\n", "role.txt:1: \"{\" without \"}\" (write \"{{\" for a literal brace)"},
      {"|{}|\n", "role.txt:1: malformed fact reference \"{}\" (write \"{{\" for a literal brace)"},
      {"|{a b}|\n",
       "role.txt:1: malformed fact reference \"{a b}\" (write \"{{\" for a literal brace)"},
      {"|price \xE2\x82\xAC 5|\n", "role.txt:1: U+20AC has no code page 437 glyph (character 7)"},
      {"|tab\there|\n", "role.txt:1: control character 9 is not allowed (character 4)"},
      {"|bad \xC3 utf|\n", "role.txt:1: malformed UTF-8 (character 5)"},
      {"|overlong \xC0\xAF|\n", "role.txt:1: malformed UTF-8 (character 10)"},
      {"|cut \xE2\x94|\n", "role.txt:1: malformed UTF-8 (character 5)"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;
}

// The name and the blanks around "=" are trimmed, but the value runs to the line's end, keeping a
// trailing blank and any later "=". A CR is dropped, an empty value is allowed, and values are
// kept as UTF-8 here rather than converted.
TEST(IssueTextParser, FactsTakeTheValueToTheEndOfTheLine) {
  auto parsed = ParseIssueFacts(
      "# facts\n"
      "\n"
      "title = The Quorvane\r\n"
      "  spaced_name\t=   value with = inside and a blank at the end \n"
      "empty =\n"
      "box=\u2554\u2550\u2557\n",
      "facts.txt");
  ASSERT_TRUE(std::holds_alternative<IssueFacts>(parsed)) << std::get<IssueTextError>(parsed).Describe();
  EXPECT_EQ(std::get<IssueFacts>(parsed),
            (IssueFacts{{"title", "The Quorvane"},
                        {"spaced_name", "value with = inside and a blank at the end "},
                        {"empty", ""},
                        {"box", "\u2554\u2550\u2557"}}));
}

// Errors inside a value are prefixed with the fact's name, and their character position counts
// within the value. A repeated name is reported at the line of its second definition.
TEST(IssueTextParser, MalformedFactsNameTheFileLineAndFault) {
  struct Case { const char* text; std::string error; };
  const Case cases[] = {
      {"a = 1\nno equals sign\n", "facts.txt:2: expected \"name = value\""},
      {"= 1\n", "facts.txt:1: fact name \"\" must be letters, digits and \"_\""},
      {"two words = 1\n", "facts.txt:1: fact name \"two words\" must be letters, digits and \"_\""},
      {"a = 1\n\na = 2\n", "facts.txt:3: fact \"a\" is defined twice"},
      {"fee = \xE2\x82\xAC" "5\n", "facts.txt:1: fact \"fee\": U+20AC has no code page 437 glyph (character 1)"},
      {"a = x\ty\n", "facts.txt:1: fact \"a\": control character 9 is not allowed (character 2)"},
  };
  for (const auto& c : cases) {
    auto parsed = ParseIssueFacts(c.text, "facts.txt");
    const auto* error = std::get_if<IssueTextError>(&parsed);
    EXPECT_EQ(error ? error->Describe() : "no error", c.error) << c.text;
  }
}

// Accepted names are lower-case letters, digits and "_". Capitals, hyphens, blanks, dots and the
// empty name are refused.
TEST(IssueTextParser, RoleNamesAreLowerCaseWords) {
  for (const char* good : {"editorial", "crossword_across_clues", "s1"}) EXPECT_TRUE(IsIssueRoleName(good));
  for (const char* bad : {"", "Editorial", "help-notice", "a b", "x.txt"}) EXPECT_FALSE(IsIssueRoleName(bad));
}

// The names the reader's code uses for roles and facts.
TEST(IssueTextParser, IdentifiersJoinTheWordsOfAName) {
  struct Case { const char* name; const char* identifier; };
  // Traces: "k" is prefixed, each "_"-separated word gets a capital first letter, and digits stay
  // where they are: "x_2b" gives "kX2b" and "s1" gives "kS1".
  for (const Case c : {Case{"editorial", "kEditorial"}, Case{"closing_contact", "kClosingContact"},
                       Case{"s1", "kS1"}, Case{"ad_rate_four_weeks", "kAdRateFourWeeks"},
                       Case{"bbs", "kBbs"}, Case{"x_2b", "kX2b"}}) {
    EXPECT_EQ(IssueIdentifier(c.name), c.identifier) << c.name;
  }
}

}  // namespace
}  // namespace qv
