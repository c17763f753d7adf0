// Whole files in and out, for the issue tool.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv::issue {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// Written beside the target and renamed, so an interrupted run leaves no half file behind.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace qv::issue
