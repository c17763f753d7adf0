// The editorial's picture, drawn column by column from the run-length file PORTRAIT.QVP.
#pragma once

#include "services/issue_files.h"

namespace qv {

inline constexpr const char* kPictureFileName = kPortraitFileName.data();
inline constexpr int kPictureLeftPx = 526;  // x of the first column in the page body

// Each file line is one pixel column from x = 526 of the page body, drawn from the body's top
// down as strokes: bytes 60..157 brown (length b - 59), 158..255 white (length b - 157), others
// nothing. Needs the page-body viewport and leaves the default foreground colour unchanged. A
// file that cannot be opened or read shows a short notice in the picture's place.
void DrawQvpPicture();

}  // namespace qv
