// Page 7 on the headless reading screen: the frame drawn as at start-up, then the crossword
// page run on a key script until it returns or the script is used up.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "puzzles/crossword/crossword_data.h"
#include "puzzles/crossword/crossword_page.h"
#include "platform/headless/headless_backend.h"
#include "services/machine.h"
#include "reader/reader.h"
#include "reader/reader_routines.h"
#include "reader/reader_state.h"
#include "services/screen_services.h"

namespace qv::test {

// Screen pixel of viewport point (x, y) on the page body.
inline constexpr int kBodyTop_px = 40;

class CrosswordSession : public ::testing::Test {
 protected:
  // Starts a session on the reading screen with the page frame, as the reader has it when a
  // page is shown.
  void Start(std::string_view script) {
    backend_ = std::make_unique<HeadlessBackend>(script);
    StartReaderSession(*backend_);
    SetScreenMode(Screen::kEga350);
    SetPaletteEntry(0, 9);
    DrawPageFrame();
  }

  // Runs the page; true when it returned, false when the script ran out first.
  bool RunPage() {
    try {
      CrosswordPage();
      return true;
    } catch (const ReaderStop&) {
      return false;
    }
  }

  // Start + RunPage; the script must end inside the page (the usual way to look at the board).
  void RunUntilScriptEnds(std::string_view script) {
    Start(script);
    ASSERT_FALSE(RunPage()) << "the page returned before the script ended";
  }

  // The character printed in a text cell (code page 437), 0 where nothing was printed.
  static std::uint8_t CharAt(int row, int column) {
    return TheDisplay().printed[static_cast<std::size_t>((row - 1) * kTextColumns + column - 1)];
  }
  // The printed characters of one row from `column`, `count` of them.
  static std::string TextAt(int row, int column, int count) {
    std::string text;
    for (int c = column; c < column + count; ++c) text += static_cast<char>(CharAt(row, c));
    return text;
  }
  static std::uint8_t PixelAt(int x, int y) { return TheDisplay().Pixel(x, y); }

  std::unique_ptr<HeadlessBackend> backend_;
};

}  // namespace qv::test
