// Whether the issue's files are there to be read before the album plays through them: a page
// whose file is missing shows only a notice, and an album of notices is no album.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qv::album {

// The first of the issue's files (IssueFileNames) in `folder` that is not a regular file that
// opens and reads, as "S3: No such file or directory"; nullopt when every one reads.
std::optional<std::string> UnreadableIssueFile(const std::filesystem::path& folder);

}  // namespace qv::album
