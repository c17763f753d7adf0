// Reading a small file of the user's (settings, the user's folders) without ever waiting on it
// or reading without end.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace qv::sdl {

enum class SmallFileRead { kRead, kMissing, kUnusable };

// Reads the whole of the regular file at `path` (a symbolic link is followed) into `text`.
// kMissing when nothing is there; kUnusable with `problem` set (a few words) when it is not a
// regular file (a pipe, a device, a folder), cannot be read, or holds more than `limit_bytes`.
// What is not a regular file is never read: a pipe or a device neither blocks nor runs on.
SmallFileRead ReadSmallFile(const std::filesystem::path& path, std::size_t limit_bytes, std::string& text,
                            std::string& problem);

}  // namespace qv::sdl
