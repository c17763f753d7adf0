// The whole reader, from the title to the closing screen, on the issue's own files with one of
// them damaged, driven by any bytes as keys: every screen, both puzzles, the doodle, Pause and
// break. No crash, no hang, and the reader ends only as it may: on the closing screen with exit
// code 0, with a break (130), or waiting for a key when the bytes are used up.
//
// An input is a damage to one data file, then the keys:
//   byte 0     the file: its low four bits pick S1..S12 or PORTRAIT.QVP (13..15: none); bit 7
//              set cuts the file after the bytes written
//   bytes 1-2  where the damage starts (little-endian), taken modulo the file's size plus one
//   byte 3     how many bytes are written there, n (over the file's end, it grows)
//   n bytes    the bytes written
// and each byte after that is one key press, typed when the reader next waits or polls: its
// character, except
//   0  a key without a character code: 0 and the next byte as its scan code
//   1  Ctrl+Break
//   2  Pause (pressed again, it releases)
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "frontends/headless/headless_backend.h"
#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "reader/reader.h"
#include "reader/reader_routines.h"
#include "reader/reader_state.h"
#include "services/machine.h"
#include "services/services_state.h"
#include "services/session.h"
#include "tests/support/scratch_directory.h"

namespace {

constexpr std::uint8_t kScanCodeNext = 0;
constexpr std::uint8_t kBreakByte = 1;
constexpr std::uint8_t kPauseByte = 2;

// The data files the reader reads while it runs.
constexpr std::array<const char*, 13> kDataFiles = {"S1", "S2", "S3", "S4",  "S5",  "S6",          "S7",
                                                   "S8", "S9", "S10", "S11", "S12", "PORTRAIT.QVP"};
constexpr std::uint8_t kFileBits = 0x0F;
constexpr std::uint8_t kCutBit = 0x80;
constexpr std::size_t kDamageHeaderBytes = 4;

std::string Content(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void Put(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A copy of the issue's data files, one of which an input may damage; it is put back after each.
class IssueCopy {
 public:
  IssueCopy() {
    for (const char* name : kDataFiles) {
      originals_.push_back(Content(std::filesystem::path(QV_ISSUE_FILES_DIR) / name));
      Put(folder_.path() / name, originals_.back());
    }
  }
  const std::filesystem::path& path() const { return folder_.path(); }

  // Applies the damage the input starts with; returns where its keys begin.
  std::size_t Damage(const std::uint8_t* data, std::size_t size) {
    Repair();
    if (size < kDamageHeaderBytes) return size;
    const std::size_t length = std::min<std::size_t>(data[3], size - kDamageHeaderBytes);
    const std::size_t keys_begin = kDamageHeaderBytes + length;
    damaged_ = data[0] & kFileBits;
    if (damaged_ >= kDataFiles.size()) return keys_begin;
    std::string bytes = originals_[damaged_];
    const std::size_t at = (data[1] | static_cast<std::size_t>(data[2]) << 8) % (bytes.size() + 1);
    const auto written = reinterpret_cast<const char*>(data + kDamageHeaderBytes);
    bytes.replace(at, std::min(length, bytes.size() - at), written, length);
    if (data[0] & kCutBit) bytes.resize(at + length);
    Put(path() / kDataFiles[damaged_], bytes);
    return keys_begin;
  }

  void Repair() {
    if (damaged_ < kDataFiles.size()) Put(path() / kDataFiles[damaged_], originals_[damaged_]);
    damaged_ = kDataFiles.size();
  }

 private:
  qv::test::ScratchDirectory folder_{"qv-fuzz-reader"};
  std::vector<std::string> originals_;
  std::size_t damaged_ = kDataFiles.size();
};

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
  static IssueCopy issue;
  const std::size_t keys_begin = issue.Damage(data, size);
  qv::HeadlessBackend backend(KeysOf(data + keys_begin, size - keys_begin));
  // The reader reads the issue's files in the current directory while an input runs; libFuzzer's
  // own relative paths work again between inputs.
  const qv::test::CurrentDirectory in_issue(issue.path());
  const qv::Session session(backend);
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
  issue.Repair();
  return 0;
}
