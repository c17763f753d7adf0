// Page 7 on the headless reading screen: the frame drawn as at start-up, then the crossword
// page run on a key script until it returns or the script is used up.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "puzzles/crossword/crossword_data.h"
#include "puzzles/crossword/crossword_page.h"
#include "reader/reader_state.h"
#include "services/screen_services.h"
#include "tests/support/screen.h"
#include "tests/support/session.h"

namespace qv::test {

// Screen pixel of viewport point (x, y) on the page body.
inline constexpr int kBodyTop_px = 40;

class CrosswordSession : public ::testing::Test {
 protected:
  // Starts a session on the reading screen with the page frame, as the reader has it when a
  // page is shown.
  void Start(std::string_view script) {
    session.Start(script);
    ShowFramedReadingScreen();
  }

  // Runs the page; true when it returned, false when the script ran out first.
  bool RunPage() { return session.Run(CrosswordPage) == RunEnd::kReturned; }

  // Start + RunPage; the script must end inside the page (the usual way to look at the board).
  void RunUntilScriptEnds(std::string_view script) {
    Start(script);
    ASSERT_FALSE(RunPage()) << "the page returned before the script ended";
  }

  Session session;
};

}  // namespace qv::test
