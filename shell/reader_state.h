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
int RunReader();

// Page frame and status line.
void DrawPageFrame();
void ShowPageNumbers();

// Dispatch and index.
void DispatchPage();
void ShowIndexPage();

}  // namespace qv
