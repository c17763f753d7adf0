/*
 * Reads a story page into code page 437 lines and notes each character the reader cannot show.
 * ReadStoryPage decides the encoding once for the whole file and splits the bytes at any line end.
 * It converts each line when the file is UTF-8, then scans the converted line for control
 * characters. ReaderForm joins the lines again with CR LF.
 */
#include "story_file.h"

#include "charset/cp437.h"
#include "charset/utf8.h"

namespace qv::issue {
namespace {

// Plain ASCII counts as not UTF-8 and is taken byte for byte, which gives the same lines; one
// invalid sequence anywhere makes the whole file code page 437.
bool IsUtf8BeyondAscii(std::string_view bytes) {
  bool beyond_ascii = false;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const Utf8Step step = NextUtf8(bytes, pos);
    if (!step.code_point) return false;
    beyond_ascii = beyond_ascii || *step.code_point >= 0x80;
    pos += step.length;
  }
  return beyond_ascii;
}

std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
    if (bytes[pos] != '\r' && bytes[pos] != '\n') continue;
    lines.push_back(bytes.substr(start, pos - start));
    // A CR directly followed by LF is one line end, and a lone CR or lone LF each end a line, so
    // "a\r\n\nb" gives "a", "" and "b".
    if (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') ++pos;
    start = pos + 1;
  }
  // Bytes after the last line end form a final line; a file ending in a line end gets no empty
  // last line.
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

void NoteControls(const std::string& line, std::size_t line_number, std::vector<StoryFault>& faults) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto code = static_cast<unsigned char>(line[i]);
    if (code == 0x1A) {
      faults.push_back({line_number, i + 1, "a Ctrl-Z ends the page for the reader; nothing after it is shown"});
    } else if (code < 0x20 || code == 0x7F) {
      faults.push_back({line_number, i + 1, "a control character (code " + std::to_string(code) +
                                                ") is not shown as a letter"});
    }
  }
}

}  // namespace

StoryPage ReadStoryPage(std::string_view bytes) {
  StoryPage page;
  const bool utf8 = IsUtf8BeyondAscii(bytes);
  std::size_t line_number = 0;
  for (const std::string_view raw : SplitLines(bytes)) {
    ++line_number;
    std::string line;
    if (!utf8) {
      line = std::string(raw);
    } else {
      std::size_t column = 0;
      for (std::size_t pos = 0; pos < raw.size();) {
        const Utf8Step step = NextUtf8(raw, pos);
        ++column;
        // The code point is used unchecked because the whole file already passed the UTF-8 test; a
        // character with no glyph becomes '?' with a fault at its character column.
        const auto code = UnicodeToCp437(*step.code_point);
        if (code) {
          line += static_cast<char>(*code);
        } else {
          std::string character;
          AppendUtf8(character, *step.code_point);
          page.faults.push_back({line_number, column, "\"" + character + "\" has no glyph on the PC's screen"});
          line += '?';
        }
        pos += step.length;
      }
    }
    NoteControls(line, line_number, page.faults);
    page.lines.push_back(std::move(line));
  }
  return page;
}

std::string ReaderForm(const StoryPage& page) {
  std::string out;
  for (const auto& line : page.lines) out += line + "\r\n";
  return out;
}

}  // namespace qv::issue
