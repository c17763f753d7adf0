// The deadlines of a paced animation (the title, the doodle). Each pause ends at the end of the
// one before plus its own length, so the time drawing and presenting take comes out of the
// pauses instead of adding to them, and an animation takes the time it was designed to take.
// A chain left far behind (the reader waited for a key or was paused, or the machine stalled)
// starts again from now rather than rushing through the pauses that follow.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace qv {

class PaceDeadlines {
 public:
  static constexpr std::uint64_t kMaxLag_ms = 250;

  // The moment a pause of `duration_ms`, asked for at `now_ms`, ends.
  std::uint64_t Next(std::uint64_t now_ms, int duration_ms) {
    if (!deadline_ms_ || now_ms > *deadline_ms_ + kMaxLag_ms) deadline_ms_ = now_ms;
    *deadline_ms_ += static_cast<std::uint64_t>(std::max(duration_ms, 0));
    return *deadline_ms_;
  }

 private:
  std::optional<std::uint64_t> deadline_ms_;
};

}  // namespace qv
