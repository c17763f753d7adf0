// The common start of every page routine: record where the reader is, show the numbers and
// clear the page body (which also leaves the body viewport, the macro reset and colour 14).
#pragma once

#include <cstdint>

#include "shell/reader_state.h"

namespace qv {

inline void EnterPage(int section, int page) {
  ReaderState& state = State();
  state.currentSection = static_cast<std::int16_t>(section);
  state.currentPage = static_cast<std::int16_t>(page);
  state.frameStyle = 1;
  ShowPageNumbers();
}

}  // namespace qv
