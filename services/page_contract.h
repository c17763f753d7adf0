// The contract between the reader and every page routine: the page and section shown, the frame
// they are shown in, and ShowPageNumbers. A page routine sees this and the services, nothing of
// the reading loop that calls it.
#pragma once

#include <cstdint>

#include "services/attached_session.h"

namespace qv {

// The frame selector: the graphics frame, the only one shown.
inline constexpr std::int16_t kGraphicsFrame = 1;

// The part of the reader's state every page routine writes: where the reader is, as the status
// line shows it.
struct PageState {
  std::int16_t currentPage = 0;     // 1..19; 0 while the index is shown
  std::int16_t currentSection = 0;  // 1..3; 0 on the index
  std::int16_t frameStyle = 0;      // kGraphicsFrame whenever it is read
};

inline PageState& ThePage() { return *session_detail::Attached().page; }

// Prints the section and page numbers into the status line (row 23, columns 12 and 76, in
// yellow) and clears the page body; leaves the body viewport, the macro reset and colour 14.
void ShowPageNumbers();

// The common start of every page routine: records its section and page and the graphics frame,
// then ShowPageNumbers.
void EnterPage(int section, int page);

}  // namespace qv
