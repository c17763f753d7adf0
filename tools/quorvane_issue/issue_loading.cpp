/*
 * Turns an issue's folder or issue file into a LoadedIssue, or into one message naming the first
 * thing that stops it. LoadIssue uses a FolderSource for a directory; otherwise it reads the
 * archive into entries behind an EntriesSource. Both go through Load, which checks the manifest
 * (only when there is no folder), runs the issue check, parses facts, texts and the number grid,
 * and places the story pages and portrait. Every failure returns before UseIssue is reached, so a
 * failed load leaves the shown issue as it was.
 */
#include "issue_loading.h"

#include <utility>

#include "check.h"
#include "issue_archive.h"
#include "charset/cp437.h"
#include "services/issue_files.h"
#include "story_file.h"
#include "tools/issue_pack/issue_text_parser.h"

namespace qv::issue {
namespace {

// Only errors stop a load, and warnings in the report pass. nullptr means the check found no
// error.
const Problem* FirstError(const Problems& problems) {
  for (const auto& problem : problems) {
    if (problem.severity == Severity::kError) return &problem;
  }
  return nullptr;
}

// IssueTextError carries no column, so 0 is passed and the hint is left empty.
std::string Describe(const IssueTextError& error, const std::string& label) {
  return Problem{error.file, error.line, 0, error.message, {}}.Describe(label);
}

// The manifest of an issue file: a format this reader knows.
std::string CheckManifest(const IssueSource& source, const std::string& label) {
  const auto bytes = source.Read(kManifestName);
  const std::string name(kManifestName);
  if (!bytes) return Problem{name, 0, 0, "the manifest is missing", "quorvane-issue pack makes issue files"}.Describe(label);
  const auto parsed = ParseIssueFacts(*bytes, name);
  if (const auto* error = std::get_if<IssueTextError>(&parsed)) return Describe(*error, label);
  const auto& manifest = std::get<IssueFacts>(parsed);
  const auto format = manifest.find("format");
  // The format is compared as text against std::to_string(kIssueFileFormat), so a value of "01" is
  // refused just like a missing one.
  if (format == manifest.end() || format->second != std::to_string(kIssueFileFormat)) {
    return Problem{name, 0, 0,
                   "the issue file's format is " + (format == manifest.end() ? std::string("not given") : "\"" + format->second + "\""),
                   "this reader opens format " + std::to_string(kIssueFileFormat)}
        .Describe(label);
  }
  // An empty string means the manifest passed. Load treats any other result as the message.
  return {};
}

// The checked issue's texts in code page 437; an error only for what the check leaves to the
// reader (a fact it shows that no text inserts).
std::variant<IssueTexts, std::string> ParseTexts(const IssueSource& source, const IssueFacts& facts,
                                                 const std::string& label) {
  IssueTexts texts;
  // The facts are taken in Fact order, with the index cast to the enum. The first one absent from
  // facts.txt ends the load.
  for (std::size_t index = 0; index < kIssueFactCount; ++index) {
    const std::string name(IssueFactName(static_cast<Fact>(index)));
    const auto value = facts.find(name);
    if (value == facts.end()) {
      return Problem{"facts.txt", 0, 0, "the fact \"" + name + "\" is missing", "every issue gives it: \"" + name + " = ...\""}
          .Describe(label);
    }
    // A value Utf8ToCp437 cannot convert is stored as an empty string rather than refused.
    texts.facts[index] = Utf8ToCp437(value->second).value_or(std::string());
  }
  for (std::size_t index = 0; index < kIssueRoleCount; ++index) {
    const std::string file = "text/" + std::string(IssueRoleName(static_cast<IssueRole>(index))) + ".txt";
    const auto bytes = source.Read(file);
    if (!bytes) return Problem{file, 0, 0, "the file is missing or cannot be read", {}}.Describe(label);
    // Facts are passed so the parser can insert them. Its error is the case the check leaves to
    // the reader.
    auto parsed = ParseIssueText(*bytes, file, facts);
    if (const auto* error = std::get_if<IssueTextError>(&parsed)) return Describe(*error, label);
    texts.roles[index] = std::get<std::vector<std::string>>(std::move(parsed));
  }
  const auto grid_bytes = source.Read("numbergrid.txt");
  if (!grid_bytes) return Problem{"numbergrid.txt", 0, 0, "the file is missing or cannot be read", {}}.Describe(label);
  const auto grid = ParseNumberGrid(*grid_bytes, "numbergrid.txt");
  if (const auto* error = std::get_if<IssueTextError>(&grid)) return Describe(*error, label);
  const auto& cells = std::get<NumberGrid>(grid);
  for (std::size_t row = 0; row < kIssueGridSize; ++row) {
    for (std::size_t column = 0; column < kIssueGridSize; ++column) {
      texts.grid_digits[row][column] = static_cast<std::uint8_t>(cells.digits[row][column]);
      texts.grid_hidden[row][column] = cells.hidden[row][column];
    }
  }
  return texts;
}

// Where the reader finds S1 .. S12 and the portrait: a folder's own files when they are in the
// reader's form already, else the prepared form held in memory.
std::variant<IssueFilePlace, std::string> PlaceFiles(const IssueSource& source, const std::filesystem::path& folder,
                                                     const std::string& label) {
  IssueFilePlace place;
  place.folder = folder;
  for (const auto& name : kStoryFileNames) {
    const std::string file(name.View());
    const auto bytes = source.Read(file);
    if (!bytes) return Problem{file, 0, 0, "the story page is missing or cannot be read", {}}.Describe(label);
    auto prepared = ReaderForm(ReadStoryPage(*bytes));
    // With a folder, a page whose reader form equals its bytes is not held, so it is read from
    // disk. With entries (empty folder), every page is held in memory.
    if (folder.empty() || prepared != *bytes) place.held.emplace(file, std::move(prepared));
  }
  const std::string portrait(kPortraitFileName);
  const auto bytes = source.Read(portrait);
  if (!bytes) {
    return Problem{portrait, 0, 0, "the editor's portrait is missing",
                   "the reader shows " + portrait + "; make it from portrait.png with tools/qvp_convert"}
        .Describe(label);
  }
  // The portrait is held only for an issue file. A folder's portrait stays on disk, unchanged.
  if (folder.empty()) place.held.emplace(portrait, *bytes);
  return place;
}

std::variant<LoadedIssue, std::string> Load(const IssueSource& source, const std::filesystem::path& folder,
                                            const std::string& label) {
  // An empty folder marks an issue file, the only form with a manifest.
  if (folder.empty()) {
    if (auto problem = CheckManifest(source, label); !problem.empty()) return problem;
  }
  // The word list is the editor's help, not the reader's: answers are not looked up here.
  const auto report = CheckIssue(source, label, {});
  if (const Problem* error = FirstError(report.problems)) return error->Describe(label);

  // A missing facts.txt is parsed as empty text here rather than reported at this point.
  const auto facts_bytes = source.Read("facts.txt");
  const auto parsed = ParseIssueFacts(facts_bytes.value_or(std::string()), "facts.txt");
  if (const auto* error = std::get_if<IssueTextError>(&parsed)) return Describe(*error, label);
  const auto& facts = std::get<IssueFacts>(parsed);
  // Texts are parsed, then files are placed. Each step returns its message at once, so a
  // LoadedIssue is built only when every step has passed.
  auto texts = ParseTexts(source, facts, label);
  if (auto* message = std::get_if<std::string>(&texts)) return std::move(*message);
  auto files = PlaceFiles(source, folder, label);
  if (auto* message = std::get_if<std::string>(&files)) return std::move(*message);

  LoadedIssue issue;
  issue.texts = std::get<IssueTexts>(std::move(texts));
  issue.files = std::get<IssueFilePlace>(std::move(files));
  return issue;
}

}  // namespace

std::variant<LoadedIssue, std::string> LoadIssue(const std::filesystem::path& path) {
  std::error_code error;
  // With the error_code overload, a path that cannot be examined counts as not a folder and is
  // read as an issue file.
  if (std::filesystem::is_directory(path, error)) return Load(FolderSource(path), path, path.string());
#ifdef __EMSCRIPTEN__
  // The page unpacks an issue file (it has the archive library) and hands the module the folder.
  return Problem{".", 0, 0, "this is not an issue's folder", "the page unpacks an issue file into a folder"}.Describe(path.string());
#else
  // The file is read with the default ArchiveLimits.
  auto read = ReadIssueArchiveFile(path);
  if (auto* message = std::get_if<std::string>(&read)) return std::move(*message);
  return LoadIssueEntries(std::get<IssueEntries>(std::move(read)), path.string());
#endif
}

std::variant<LoadedIssue, std::string> LoadIssueEntries(IssueEntries entries, const std::string& label) {
  // The empty folder makes Load check the manifest and makes PlaceFiles hold every file.
  // EntriesSource borrows `entries`, which lives until the call returns.
  return Load(EntriesSource(entries), {}, label);
}

void UseIssue(LoadedIssue issue) {
  UseIssueTexts(std::move(issue.texts));
  UseIssueFilePlace(std::move(issue.files));
}

std::string OpenIssue(const std::filesystem::path& path) {
  auto loaded = LoadIssue(path);
  // On failure, UseIssue is never called.
  if (auto* problem = std::get_if<std::string>(&loaded)) return std::move(*problem);
  UseIssue(std::get<LoadedIssue>(std::move(loaded)));
  return {};
}

void UseBuiltInIssue() {
  UseBuiltInIssueTexts();
  // An IssueFilePlace with no folder and no held files goes with the built-in texts.
  UseIssueFilePlace({});
}

}  // namespace qv::issue
