// The run-based flood fill shared by FloodFill and the macro command "P".
#pragma once

#include <cstddef>
#include <cstdint>

#include "services/screen_services.h"

namespace qv {

// The fill's work area: at most this many pending seeds (4 bytes each, 4 MiB at most, taken
// only as a fill needs it). A run pushes at most one seed per pixel of its length plus one, and
// no pixel is painted twice, so a fill of a whole 640x480 screen pushes fewer than 2*640*480
// (614,400) seeds in all: no fill on the reader's screens comes near the bound.
inline constexpr std::size_t kFillWorkAreaSeeds = std::size_t{1} << 20;

// Fills around the absolute screen pixel (x, y) up to `border`, clipped to the viewport.
// Nothing happens if the start lies outside the viewport or has the border colour.
// kOutOfMemory if more than `max_pending_seeds` seeds would be pending; what was painted stays.
Outcome FillFrom(int x, int y, std::uint8_t paint, std::uint8_t border,
                 std::size_t max_pending_seeds = kFillWorkAreaSeeds);

}  // namespace qv
