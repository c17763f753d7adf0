// The issue's run-time files made ready for the reader: the story pages in code page 437 with
// CR LF line ends, and the portrait file as it stands (a PNG portrait is converted by the build).
#pragma once

#include <filesystem>
#include <string>

namespace qv::issue {

// Writes S1 .. S12 (and PORTRAIT.QVP when the issue gives one) from `issue` into `out`. Returns
// "" or the first file that could not be read or written, as "file: what went wrong".
std::string PrepareIssueFiles(const std::filesystem::path& issue, const std::filesystem::path& out);

}  // namespace qv::issue
