// Any bytes as a text file read line by line: no crash, no hang, and never more text out than
// went in.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless/headless_backend.h"
#include "services/machine.h"
#include "services/screen_services.h"

namespace {

// The file is written into a directory of its own; the current directory is that directory
// only while the file is written and opened, so libFuzzer's own relative paths keep working.
// Made on first use, removed when the fuzzer exits.
struct ScratchDirectoryHolder {
  ScratchDirectoryHolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qv-fuzz-lines-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~ScratchDirectoryHolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

const std::filesystem::path& ScratchDirectory() {
  static const ScratchDirectoryHolder directory;
  return directory.path;
}

void OpenAsTextFile(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(ScratchDirectory());
  // A fresh file each time: rewriting one in place makes the file system flush it to disk.
  std::filesystem::remove("ARTICLE");
  {
    std::ofstream file("ARTICLE", std::ios::binary);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const qv::Outcome opened = qv::OpenTextFile("ARTICLE");
  std::filesystem::current_path(previous);
  if (opened != qv::Outcome::kOk) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static qv::HeadlessBackend backend{std::vector<qv::KeyPress>{}};
  static const bool started = (qv::StartSession(backend), true);
  (void)started;
  OpenAsTextFile(data, size);
  std::size_t lines = 0;
  std::size_t characters = 0;
  std::string line;
  while (!qv::AtFileEnd()) {
    if (qv::ReadTextLine(line) != qv::Outcome::kOk) std::abort();
    characters += line.size();
    // Every line takes at least one byte of the file, and no byte yields two characters.
    if (++lines > size || characters > size) std::abort();
  }
  if (qv::ReadTextLine(line) != qv::Outcome::kFileError || !line.empty()) std::abort();
  qv::CloseTextFile();
  return 0;
}
