// The issue file (.qvz): a zip of the issue's folder, read and written with libzip. Reading is
// bounded and refuses what could reach outside the issue or hide a member: each refusal is one
// plain message.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "issue_source.h"
#include "tools/issue_pack/issue_text_parser.h"

namespace qv::issue {

inline constexpr std::string_view kIssueFileExtension = ".qvz";

// The issue file's manifest, beside the issue's files: `name = value` lines as in facts.txt.
inline constexpr std::string_view kManifestName = "issue.txt";
inline constexpr int kIssueFileFormat = 1;

// The manifest of the issue with these facts: format, title, date, volume, issue.
std::string MakeManifest(const IssueFacts& facts);

struct ArchiveLimits {
  std::size_t entries = 256;
  std::size_t entry_bytes = std::size_t{1} << 20;  // far above a story page or the portrait
  std::size_t total_bytes = std::size_t{8} << 20;
};

// The members of an issue file held in memory (folders left out); or why it cannot be read.
std::variant<IssueEntries, std::string> ReadIssueArchive(std::string_view bytes, const ArchiveLimits& limits = {});
std::variant<IssueEntries, std::string> ReadIssueArchiveFile(const std::filesystem::path& path,
                                                             const ArchiveLimits& limits = {});

// Writes `entries` as an issue file: names in order, every member dated 1995-01-01 00:00 with
// the same permissions, compressed the same way, so the same issue always gives the same bytes.
// Written beside `path` and renamed. Empty on success, else why not.
std::string WriteIssueArchive(const std::filesystem::path& path, const IssueEntries& entries);

}  // namespace qv::issue
