/*
 * Writes the reader's run-time copies of an issue: each story page converted to code page 437 with
 * CR LF ends, then the portrait copied byte for byte when the folder has one. It stops at the
 * first file that cannot be read or written, and files already written stay in `out`.
 */
#include "prepare.h"

#include "file_io.h"
#include "services/issue_files.h"
#include "story_file.h"

namespace qv::issue {

std::string PrepareIssueFiles(const std::filesystem::path& issue, const std::filesystem::path& out) {
  for (const auto& name : kStoryFileNames) {
    const auto from = issue / name.View();
    const auto bytes = ReadWholeFile(from);
    if (!bytes) return from.string() + ": cannot be read";
    const auto to = out / name.View();
    if (!WriteWholeFile(to, ReaderForm(ReadStoryPage(*bytes)))) return to.string() + ": cannot be written";
  }
  const auto portrait = issue / kPortraitFileName;
  // A folder without a portrait is not an error.
  if (std::filesystem::exists(portrait)) {
    const auto bytes = ReadWholeFile(portrait);
    if (!bytes) return portrait.string() + ": cannot be read";
    const auto to = out / kPortraitFileName;
    if (!WriteWholeFile(to, *bytes)) return to.string() + ": cannot be written";
  }
  return {};
}

}  // namespace qv::issue
