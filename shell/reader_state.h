// The reader's one global state and the page routines every part of the reader reaches.
#pragma once

#include <cstdint>

#include "shell/screen_services.h"

namespace qv {

inline constexpr int kPageCount = 19;

struct ReaderState {
  std::int16_t currentPage = 0;     // 1..19; 0 while the index is shown
  std::int16_t currentSection = 0;  // 1..3; 0 on the index
  std::int16_t frameStyle = 0;      // 1 = the graphics frame, the only one shown
  std::int16_t quitRequested = 0;
  Key lastKey = 0;
  bool lastKeySet = false;          // lastKey starts empty
  std::int16_t indexSeen = 0;
};

ReaderState& State();
void ResetReaderState();

// Start to end: title, help, index, reading loop, closing screen. Returns the exit code.
// A user break, a closed window or a used-up key script unwinds it with ReaderStop.
int RunReader();

// The help screen on the reading screen: globe, advertisers' notice, white bar, key help.
// Leaves the graphics viewport on the whole screen; does not wait for a key.
void ShowHelpScreen();
// The only main loop: runs until quitRequested is 1; every page change goes to DispatchPage.
void RunReadingLoop();
// The text-mode closing screen; hands it to the backend to keep on show. Returns exit code 0.
int ShowClosingScreen();

// Page frame and status line.
void DrawPageFrame();
void ShowPageNumbers();

// Dispatch and index.
void DispatchPage();
void ShowIndexPage();

}  // namespace qv
