// The run-based flood fill shared by FloodFill and the macro command "P".
#pragma once

#include <cstddef>
#include <cstdint>

#include "services/screen_services.h"

namespace qv {

// The fill's work area: at most this many runs waiting to be painted (12 bytes each, 12 MiB at
// most, taken only as a fill needs it). Every run is queued once, and runs are at least one
// pixel apart, so a fill of a whole 640x480 screen queues fewer than 640*480/2 (153,600) runs in
// all: no fill on the reader's screens comes near the bound.
inline constexpr std::size_t kFillWorkAreaSeeds = std::size_t{1} << 20;

// Fills around the absolute screen pixel (x, y) up to `border`, clipped to the viewport.
// Nothing happens if the start lies outside the viewport or has the border colour.
// Each run is searched for and painted once, so the work is linear in the area whatever its
// shape. kOutOfMemory if more than `max_pending_seeds` runs would wait to be painted; what was
// painted stays.
Outcome FillFrom(int x, int y, std::uint8_t paint, std::uint8_t border,
                 std::size_t max_pending_seeds = kFillWorkAreaSeeds);

}  // namespace qv
