/*
 * Gathers a checked issue folder's members into a map keyed by member name, then hands the map to
 * the archive writer. The fixed text files and each place's text are stored as read. The story
 * pages are converted to the reader's form, and the portrait must already be in its converted
 * file. A manifest made from the parsed facts is added last. The first missing file or parse error
 * ends the gathering and becomes the returned message, so PackIssue writes nothing unless every
 * member was found.
 */
#include "pack.h"

#include "issue_archive.h"
#include "services/issue_files.h"
#include "services/text_places.h"
#include "story_file.h"
#include "tools/issue_pack/issue_text_parser.h"

namespace qv::issue {

std::string IssueFileEntries(const std::filesystem::path& issue, IssueEntries& entries) {
  const FolderSource source(issue);
  // Reads one member and stores its bytes under the same name; on false nothing is stored for that
  // name.
  const auto take = [&](const std::string& name) -> bool {
    auto bytes = source.Read(name);
    if (!bytes) return false;
    entries[name] = std::move(*bytes);
    return true;
  };
  for (const char* name : {"facts.txt", "numbergrid.txt", "crossword_fill.txt"}) {
    if (!take(name)) return (issue / name).string() + ": cannot be read";
  }
  for (const auto& place : kTextPlaces) {
    const std::string name = "text/" + std::string(place.role) + ".txt";
    if (!take(name)) return (issue / name).string() + ": cannot be read";
  }
  for (const auto& story : kStoryFileNames) {
    const std::string name(story.View());
    const auto bytes = source.Read(name);
    if (!bytes) return (issue / name).string() + ": cannot be read";
    // Story pages are stored converted to code page 437 with CR LF ends; only the page's lines are
    // used here, not its noted faults.
    entries[name] = ReaderForm(ReadStoryPage(*bytes));
  }
  const std::string portrait(kPortraitFileName);
  if (!take(portrait)) {
    return (issue / portrait).string() + ": the issue file holds the portrait as " + portrait +
           "; make it from portrait.png with tools/qvp_convert";
  }
  // facts.txt is parsed only after every file is in, so a missing file is reported before a facts
  // error.
  const auto facts = ParseIssueFacts(entries["facts.txt"], "facts.txt");
  if (const auto* error = std::get_if<IssueTextError>(&facts)) return error->Describe();
  entries[std::string(kManifestName)] = MakeManifest(std::get<IssueFacts>(facts));
  return {};
}

std::string PackIssue(const std::filesystem::path& issue, const std::filesystem::path& out) {
  IssueEntries entries;
  if (auto failure = IssueFileEntries(issue, entries); !failure.empty()) return failure;
  return WriteIssueArchive(out, entries);
}

}  // namespace qv::issue
