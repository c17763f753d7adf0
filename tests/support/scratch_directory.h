// A directory of its own under the system's temporary directory, for tests, benchmarks and fuzz
// targets that need files: removed with everything in it when the object goes, so nothing is
// left behind. The reader opens its files by name in the current directory, so a scratch
// directory can also be made the current one for a while (CurrentDirectory).
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qv::test {

class ScratchDirectory {
 public:
  explicit ScratchDirectory(std::string_view prefix = "qv") {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory: " + pattern);
    path_ = pattern;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string PathOf(std::string_view name) const { return (path_ / name).string(); }

  // A file of the directory with exactly these bytes: a fresh file each time, since rewriting
  // one in place makes the file system flush it to the disk.
  void Write(std::string_view name, std::string_view bytes) const {
    std::error_code ignored;
    std::filesystem::remove(PathOf(name), ignored);
    std::ofstream out(PathOf(name), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path path_;
};

// Makes `directory` the current directory while it lives, then goes back to the one before.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::filesystem::path& directory) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(directory);
  }
  ~CurrentDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace qv::test
