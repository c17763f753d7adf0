/*
 * Reads the plain-text files of an issue: a facts file of `name = value` lines, text files whose
 * lines sit between bars and may hold `{name}` references to those facts, and a five-by-five digit
 * grid. All three go through ForEachContentLine, which skips blank and `#` lines and turns the
 * first problem into an IssueTextError carrying the file, the 1-based line and a message. Text is
 * checked against code page 437 glyphs before substitution, so a reported character position is
 * the one in the file.
 */
#include "tools/issue_pack/issue_text_parser.h"

#include <optional>

#include "charset/cp437.h"

namespace qv {
namespace {

// Only space and tab count as blanks; a CR is dropped by SplitLines, and any other whitespace is
// content.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsBlankLine(std::string_view line) {
  for (const char c : line) {
    if (!IsBlank(c)) return false;
  }
  return true;
}

// A comment may be indented, but a `#` after other text on the line is content.
bool IsCommentLine(std::string_view line) {
  const auto first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '#';
}

// Splits the text into lines; a line end is LF, with a CR before it dropped, so files saved
// with either convention read alike.
std::vector<std::string_view> SplitLines(std::string_view text) {
  // A final LF adds no empty line and empty text gives none. Blank lines inside still count, so
  // index plus one is the line number in the file: "a\r\n\nb" gives "a", "", "b".
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    auto line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Four hex digits inside the Basic Multilingual Plane, six above it: 0x263A gives U+263A, and
// 0x1F600 gives U+01F600.
std::string HexCodePoint(char32_t c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex = "U+";
  for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) hex += kDigits[(c >> shift) & 0xF];
  return hex;
}

// nullopt when every character of `utf8` is a printable code page 437 glyph; otherwise why not.
std::optional<std::string> CheckGlyphs(std::string_view utf8) {
  std::size_t pos = 0;
  // Counts characters, not bytes, from 1, so a two-byte character advances the count by one.
  std::size_t column = 1;
  while (pos < utf8.size()) {
    const Utf8Step step = NextUtf8(utf8, pos);
    const auto where = " (character " + std::to_string(column) + ")";
    if (!step.code_point) return "malformed UTF-8" + where;
    const char32_t code_point = *step.code_point;
    // Control characters, tab included, and DEL are refused before the code page lookup.
    if (code_point < 0x20 || code_point == 0x7F) {
      return "control character " + std::to_string(code_point) + " is not allowed" + where;
    }
    if (!UnicodeToCp437(code_point)) return HexCodePoint(code_point) + " has no code page 437 glyph" + where;
    pos += step.length;
    ++column;
  }
  return std::nullopt;
}

// Replaces `{name}` by the fact and `{{` by "{"; nullopt and `error` set when malformed.
std::optional<std::string> SubstituteFacts(std::string_view body, const IssueFacts& facts,
                                           std::string& error, std::vector<std::string>& used) {
  // Only `{` is special: `{{` becomes `{`, a lone `}` passes through, and substituted values are
  // not scanned again. With b = 5, "{{a}} {b}" gives "{a}} 5".
  std::string out;
  std::size_t pos = 0;
  while (pos < body.size()) {
    const char c = body[pos];
    if (c != '{') {
      out += c;
      ++pos;
      continue;
    }
    if (pos + 1 < body.size() && body[pos + 1] == '{') {
      out += '{';
      pos += 2;
      continue;
    }
    const auto close = body.find('}', pos + 1);
    if (close == std::string_view::npos) {
      error = "\"{\" without \"}\" (write \"{{\" for a literal brace)";
      return std::nullopt;
    }
    const auto name = body.substr(pos + 1, close - pos - 1);
    bool valid = !name.empty();
    for (const char n : name) valid = valid && IsNameChar(n);
    if (!valid) {
      error = "malformed fact reference \"{" + std::string(name) +
              "}\" (write \"{{\" for a literal brace)";
      return std::nullopt;
    }
    const auto fact = facts.find(name);
    if (fact == facts.end()) {
      error = "unknown fact \"" + std::string(name) + "\"";
      return std::nullopt;
    }
    out += fact->second;
    // Each reference is recorded in order, repeats included.
    used.emplace_back(name);
    pos = close + 1;
  }
  return out;
}

// Calls `take(line, line_number)` for every line that is neither blank nor a comment; the first
// message `take` returns stops the reading, as "file:line: message".
template <typename Take>
std::optional<IssueTextError> ForEachContentLine(std::string_view text, std::string_view file, Take take) {
  const auto lines = SplitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsBlankLine(lines[i]) || IsCommentLine(lines[i])) continue;
    if (auto message = take(lines[i], i + 1)) return IssueTextError{std::string(file), i + 1, std::move(*message)};
  }
  return std::nullopt;
}

}  // namespace

std::string IssueTextError::Describe() const {
  return file + ":" + std::to_string(line) + ": " + message;
}

// Stricter than fact names: only lowercase letters, digits and `_` are allowed, and the name must
// not be empty.
bool IsIssueRoleName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

// Drops underscores, puts `k` in front and capitalises a lowercase letter that opens a word:
// "door_2_key" gives "kDoor2Key". A digit that opens a word stays as it is.
std::string IssueIdentifier(std::string_view name) {
  std::string identifier = "k";
  bool word_start = true;
  for (const char c : name) {
    if (c == '_') {
      word_start = true;
      continue;
    }
    identifier += word_start && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    word_start = false;
  }
  return identifier;
}

std::variant<IssueFacts, IssueTextError> ParseIssueFacts(std::string_view text,
                                                         std::string_view file) {
  IssueFacts facts;
  const auto error = ForEachContentLine(text, file, [&](std::string_view line, std::size_t) -> std::optional<std::string> {
    // The line splits at its first `=`, so a value may contain `=`. The name is trimmed on both
    // sides but the value only in front, so trailing blanks stay in it, and an empty value is
    // allowed.
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return "expected \"name = value\"";
    auto name = line.substr(0, equals);
    while (!name.empty() && IsBlank(name.front())) name.remove_prefix(1);
    while (!name.empty() && IsBlank(name.back())) name.remove_suffix(1);
    bool valid = !name.empty();
    for (const char c : name) valid = valid && IsNameChar(c);
    if (!valid) return "fact name \"" + std::string(name) + "\" must be letters, digits and \"_\"";
    auto value = line.substr(equals + 1);
    while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
    if (const auto bad = CheckGlyphs(value)) return "fact \"" + std::string(name) + "\": " + *bad;
    // A repeated name is an error, not an override.
    if (!facts.emplace(std::string(name), std::string(value)).second) {
      return "fact \"" + std::string(name) + "\" is defined twice";
    }
    return std::nullopt;
  });
  if (error) return *error;
  return facts;
}

std::variant<std::vector<std::string>, IssueTextError> ParseIssueText(std::string_view text,
                                                                      std::string_view file,
                                                                      const IssueFacts& facts) {
  // The same parse as ParseIssueTextLines, keeping only each line's converted text.
  auto parsed = ParseIssueTextLines(text, file, facts);
  if (auto* error = std::get_if<IssueTextError>(&parsed)) return std::move(*error);
  std::vector<std::string> shown;
  for (auto& line : std::get<std::vector<ShownLine>>(parsed)) shown.push_back(std::move(line.text));
  return shown;
}

std::variant<std::vector<ShownLine>, IssueTextError> ParseIssueTextLines(std::string_view text,
                                                                        std::string_view file,
                                                                        const IssueFacts& facts) {
  std::vector<ShownLine> shown;
  const auto error = ForEachContentLine(text, file, [&](std::string_view line, std::size_t number) -> std::optional<std::string> {
    // The bars must be the line's first and last characters, so an indented line is refused, and
    // `||` is an empty text line.
    if (line.size() < 2 || line.front() != '|' || line.back() != '|') {
      return "a text line is written between bars: |text|";
    }
    // Checked before substitution so that a reported position is the one in the file; the
    // facts were checked when they were read.
    const auto body = line.substr(1, line.size() - 2);
    if (const auto bad = CheckGlyphs(body)) return *bad;
    std::string message;
    std::vector<std::string> used;
    const auto substituted = SubstituteFacts(body, facts, message, used);
    if (!substituted) return message;
    auto converted = Utf8ToCp437(*substituted);
    if (!converted) return "a fact used here has a character without a code page 437 glyph";
    // Each shown line keeps its file line number and the facts it used.
    shown.push_back({std::move(*converted), number, std::move(used)});
    return std::nullopt;
  });
  if (error) return *error;
  return shown;
}

std::variant<NumberGrid, IssueTextError> ParseNumberGrid(std::string_view text, std::string_view file) {
  NumberGrid grid;
  int row = 0;
  const auto error = ForEachContentLine(text, file, [&](std::string_view line, std::size_t number) -> std::optional<std::string> {
    // `row` counts accepted lines across calls, so a sixth content line is refused at its own line
    // number.
    if (row == kNumberGridSize) return "the grid has five rows; this is a sixth";
    const std::string expected = "five digits 1 to 9 separated by blanks, a hidden one in brackets: 5 [2] 8 [9] 7";
    int column = 0;
    std::size_t pos = 0;
    while (true) {
      while (pos < line.size() && IsBlank(line[pos])) ++pos;
      if (pos == line.size()) break;
      auto end = pos;
      while (end < line.size() && !IsBlank(line[end])) ++end;
      const auto token = line.substr(pos, end - pos);
      // A hidden digit is exactly `[d]`: "5 [2] 8 [9] 7" gives 5 2 8 9 7, with the second and
      // fourth digits hidden.
      const bool hidden = token.size() == 3 && token.front() == '[' && token.back() == ']';
      const auto digit = hidden ? token.substr(1, 1) : token;
      // The digit is checked before the column count, and the position reported is the token's
      // 1-based byte offset in the line.
      if (digit.size() != 1 || digit[0] < '1' || digit[0] > '9') {
        return "\"" + std::string(token) + "\" (character " + std::to_string(pos + 1) + ") is not a digit 1 to 9; " + expected;
      }
      if (column == kNumberGridSize) return "more than five digits; " + expected;
      grid.digits[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = digit[0] - '0';
      grid.hidden[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = hidden;
      ++column;
      pos = end;
    }
    if (column != kNumberGridSize) return std::to_string(column) + " digits; " + expected;
    grid.file_lines[static_cast<std::size_t>(row)] = number;
    ++row;
    return std::nullopt;
  });
  if (error) return *error;
  if (row != kNumberGridSize) {
    return IssueTextError{std::string(file), 1, "the grid has " + std::to_string(row) + " rows; it has five"};
  }
  return grid;
}

}  // namespace qv
