// Running reader routines on the headless display with a key script, and reading back what
// they left on the screen.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "services/machine.h"
#include "reader/reader.h"
#include "reader/reader_routines.h"
#include "reader/reader_state.h"

namespace qv::testing {

// How a run ended: the routine returned, the script ran out at a wait, or the program ended.
enum class RunEnd { kReturned, kScriptUsedUp, kExited };

class ReaderSession {
 public:
  explicit ReaderSession(std::string_view script) : backend_(script) { StartReaderSession(backend_); }

  template <class Routine>
  RunEnd Run(Routine routine) {
    try {
      routine();
      return RunEnd::kReturned;
    } catch (const ReaderStop& stop) {
      exit_code_ = stop.exit_code;
      return stop.kind == ReaderStop::Kind::kScriptUsedUp ? RunEnd::kScriptUsedUp
                                                          : RunEnd::kExited;
    }
  }

  // The whole program.
  RunEnd RunWholeReader() {
    return Run([&] { exit_code_ = RunReader(); });
  }
  // The exit code the program returned or ended with.
  int exit_code() const { return exit_code_; }

  HeadlessBackend& backend() { return backend_; }

 private:
  HeadlessBackend backend_;
  int exit_code_ = -1;
};

// The reading screen as start-up leaves it before the frame: 640x350, attribute 0 pure blue.
inline void ShowFramedReadingScreen() {
  SetScreenMode(Screen::kEga350);
  SetPaletteEntry(0, 9);
  DrawPageFrame();
}

// The characters last printed from row, column (both from 1) on; 0 where nothing was printed.
inline std::string PrintedAt(int row, int column, std::size_t length) {
  std::string text;
  const auto& printed = TheDisplay().printed;
  for (std::size_t i = 0; i < length; ++i) {
    text.push_back(static_cast<char>(printed[(row - 1) * kTextColumns + (column - 1) + i]));
  }
  return text;
}

// The attributes painted in one text cell of a graphics screen.
inline std::set<int> CellAttributes(int row, int column) {
  const Display& display = TheDisplay();
  const int cell_height = GeometryOf(display.screen).cell_height_px;
  std::set<int> attributes;
  for (int y = (row - 1) * cell_height; y < row * cell_height; ++y) {
    for (int x = (column - 1) * 8; x < column * 8; ++x) attributes.insert(display.Pixel(x, y));
  }
  return attributes;
}

// A glyph cell printed in `foreground` on a graphics screen: only that colour and attribute 0.
inline std::set<int> GlyphIn(int foreground) { return {0, foreground}; }

inline const TextCell& CellAt(int row, int column) {
  return TheDisplay().cells[(row - 1) * kTextColumns + (column - 1)];
}

}  // namespace qv::testing
