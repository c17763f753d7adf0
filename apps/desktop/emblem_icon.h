// The program's icon: the page frame's emblem, drawn by the reader's own artwork.
#pragma once

#include "screen_files/image_io.h"

namespace qv {

// The icon sizes a desktop looks for, smallest first.
inline constexpr int kIconSizesPx[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The emblem drawn on a headless reading screen, cut to the square around its leaf (the white
// middle band, as a 4:3 monitor shows it) and scaled to `size_px` square. Runs a session of its
// own: call it before the reader's session is started, never while the reader runs.
RgbImage EmblemIcon(int size_px);

}  // namespace qv
