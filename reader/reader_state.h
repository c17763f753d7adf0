// The reader's one global state: the page shown (ThePage, shared with the page routines through
// the page contract) and the reading loop's own fields, kept here.
#pragma once

#include <cstdint>

#include "services/page_contract.h"
#include "services/screen_services.h"

namespace qv {

inline constexpr int kPageCount = 19;

struct ReaderState {
  std::int16_t quitRequested = 0;
  Key lastKey = 0;
  bool lastKeySet = false;          // lastKey starts empty
  std::int16_t indexSeen = 0;
};

ReaderState& State();
// The reader's state and the page shown back to program start.
void ResetReaderState();

}  // namespace qv
