// The issue's other files as an editor may write them: any bytes as a number grid, a story page
// and a crossword fill must give a result or located problems, never a crash; a grid that reads
// has a solution count the search finishes. (A code page 437 page whose bytes happen to be
// valid UTF-8 reads as UTF-8: the editor's guide says to write pages in UTF-8.)
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "check_crossword.h"
#include "check_numbergrid.h"
#include "story_file.h"
#include "tests/support/scratch_directory.h"
#include "tools/issue_pack/issue_text_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const auto grid = qv::ParseNumberGrid(bytes, "numbergrid.txt");
  if (const auto* parsed = std::get_if<qv::NumberGrid>(&grid)) {
    if (qv::issue::CountNumberGridSolutions(*parsed) > 2) __builtin_trap();
  } else if (std::get<qv::IssueTextError>(grid).line == 0) {
    __builtin_trap();  // every error points at a line
  }

  // The converted page: its lines hold no line end, and each ends with CR LF for the reader.
  const auto page = qv::issue::ReadStoryPage(bytes);
  std::size_t length = 0;
  for (const auto& line : page.lines) {
    if (line.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    length += line.size() + 2;
  }
  if (qv::issue::ReaderForm(page).size() != length) __builtin_trap();

  static const qv::test::ScratchDirectory folder("qv-fuzz-fill");
  folder.Write("crossword_fill.txt", bytes);
  qv::issue::Problems problems;
  const auto fill = qv::issue::ReadCrosswordFill(qv::issue::FolderSource(folder.path()), problems);
  if (fill.has_value() != problems.empty()) __builtin_trap();
  return 0;
}
