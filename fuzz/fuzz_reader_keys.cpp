// The whole reader, from the title to the closing screen, on the issue's own files, driven by any
// bytes as keys: every screen, both puzzles, the doodle, Pause and break. No crash, no hang, and
// the reader ends only as it may: on the closing screen with exit code 0, with a break (130), or
// waiting for a key when the bytes are used up.
//
// Each byte is one key press, typed when the reader next waits or polls: its character, except
//   0  a key without a character code: 0 and the next byte as its scan code
//   1  Ctrl+Break
//   2  Pause (pressed again, it releases)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "services/machine.h"
#include "reader/reader.h"
#include "reader/reader_routines.h"
#include "reader/reader_state.h"
#include "services/services_state.h"
#include "tests/support/scratch_directory.h"

namespace {

constexpr std::uint8_t kScanCodeNext = 0;
constexpr std::uint8_t kBreakByte = 1;
constexpr std::uint8_t kPauseByte = 2;

std::vector<qv::KeyPress> KeysOf(const std::uint8_t* data, std::size_t size) {
  std::vector<qv::KeyPress> keys;
  for (std::size_t i = 0; i < size; ++i) {
    switch (data[i]) {
      case kBreakByte: keys.push_back(qv::KeyPress::Break()); break;
      case kPauseByte: keys.push_back(qv::KeyPress::Pause()); break;
      case kScanCodeNext:
        // The last byte alone is the character 0.
        keys.push_back(i + 1 < size ? qv::KeyPress::ScanCode(data[++i]) : qv::KeyPress::Character(0));
        break;
      default: keys.push_back(qv::KeyPress::Character(data[i]));
    }
  }
  return keys;
}

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One backend for the whole run, so that the machine never points at a backend that is gone.
  static std::optional<qv::HeadlessBackend> backend;
  backend.emplace(KeysOf(data, size));
  // The reader reads the issue's files in the current directory while an input runs; libFuzzer's
  // own relative paths work again between inputs.
  const qv::test::CurrentDirectory in_issue(QV_ISSUE_FILES_DIR);
  qv::StartReaderSession(*backend);
  try {
    Check(qv::RunReader() == 0);
    Check(qv::TheDisplay().screen == qv::Screen::kText);  // the closing screen
  } catch (const qv::ReaderStop& stop) {
    // The headless machine has no window to close: a stop is a break or the keys running out.
    Check(stop.kind == qv::ReaderStop::Kind::kScriptUsedUp || stop.exit_code == qv::kBreakExitCode);
  }
  const qv::PageState& state = qv::ThePage();
  Check(state.currentPage >= 0 && state.currentPage <= qv::kPageCount);
  Check(state.currentSection >= 0 && state.currentSection <= 3);
  const qv::ServicesState& services = qv::Services();
  const int rows = qv::GeometryOf(qv::TheDisplay().screen).rows;
  Check(services.row >= 1 && services.row <= rows && services.column >= 1 && services.column <= qv::kTextColumns);
  return 0;
}
