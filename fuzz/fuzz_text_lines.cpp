// Any bytes as a text file read line by line: no crash, no hang, and never more text out than
// went in.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frontends/headless/headless_backend.h"
#include "machine/keyboard.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "services/session.h"
#include "tests/support/scratch_directory.h"

namespace {

// The file is written into a directory of its own, removed when the fuzzer exits; it is the
// current directory only while the file is opened, so libFuzzer's own relative paths keep working.
void OpenAsTextFile(const std::uint8_t* data, std::size_t size) {
  static const qv::test::ScratchDirectory scratch("qv-fuzz-lines");
  scratch.Write("ARTICLE", std::string_view(reinterpret_cast<const char*>(data), size));
  const qv::test::CurrentDirectory in_scratch(scratch.path());
  if (qv::OpenTextFile("ARTICLE") != qv::Outcome::kOk) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static qv::HeadlessBackend backend{std::vector<qv::KeyPress>{}};
  static const qv::Session session(backend);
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
