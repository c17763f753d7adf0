/*
 * Checks each story page named in kStoryFileNames: that it is present and readable, every fault
 * ReadStoryPage finds, and the number and length of its lines against kStoryColumns and
 * kStoryLines. A missing page is reported and the loop goes on to the next, so one run lists the
 * problems of every page.
 */
#include "check_story.h"

#include "services/issue_files.h"
#include "story_file.h"

namespace qv::issue {

void CheckStoryPages(const IssueSource& issue, Problems& problems) {
  const std::string columns = std::to_string(kStoryColumns);
  const std::string lines = std::to_string(kStoryLines);
  for (const auto& name : kStoryFileNames) {
    const std::string file(name.View());
    const auto bytes = issue.Read(file);
    if (!bytes) {
      problems.push_back({file, 0, 0, "the story page is missing or cannot be read",
                          "the story has " + std::to_string(kStoryPages) + " pages, S1 to S" +
                              std::to_string(kStoryPages) + ", each a file of this name"});
      continue;
    }
    const StoryPage page = ReadStoryPage(*bytes);
    for (const auto& fault : page.faults) {
      problems.push_back({file, fault.line, fault.column, fault.what,
                          "write the story in UTF-8 or code page 437, letters and the PC's glyphs only"});
    }
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
      const auto length = page.lines[i].size();
      // Length is the line's size as ReadStoryPage returns it; the problem points at the first
      // column past the limit.
      if (length > static_cast<std::size_t>(kStoryColumns)) {
        problems.push_back({file, i + 1, static_cast<std::size_t>(kStoryColumns) + 1,
                            "line " + std::to_string(i + 1) + " is " + std::to_string(length) + " characters",
                            "the story column holds " + columns + "; break the line"});
      }
    }
    // Too many lines is reported once, at the first line that does not fit.
    if (page.lines.size() > static_cast<std::size_t>(kStoryLines)) {
      problems.push_back({file, static_cast<std::size_t>(kStoryLines) + 1, 1,
                          "the page has " + std::to_string(page.lines.size()) + " lines",
                          "a story page holds " + lines + " lines; carry the rest to the next page"});
    }
  }
}

}  // namespace qv::issue
