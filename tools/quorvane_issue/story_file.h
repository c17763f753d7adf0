// A story page as the editor writes it and as the reader reads it. Editors may write a page in
// UTF-8 (with the Unicode look-alikes of the PC's glyphs) or in code page 437, with any line ends;
// the reader reads code page 437 with CR LF line ends, and the build converts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv::issue {

// A character of the page the reader cannot show: a UTF-8 character without a code page 437
// glyph, or a control character (Ctrl-Z ends the file for the reader, so nothing after it shows).
struct StoryFault {
  std::size_t line = 0;    // from 1
  std::size_t column = 0;  // from 1, in characters
  std::string what;
};

struct StoryPage {
  std::vector<std::string> lines;  // code page 437, without line ends
  std::vector<StoryFault> faults;
};

// The page's lines in code page 437. A file that is valid UTF-8 and holds a character beyond
// ASCII is read as UTF-8; any other file is taken as code page 437 bytes as they stand. Line
// ends may be CR LF, LF or CR; a last line without an end is a line.
StoryPage ReadStoryPage(std::string_view bytes);

// The page as the reader reads it: each line followed by CR LF.
std::string ReaderForm(const StoryPage& page);

}  // namespace qv::issue
