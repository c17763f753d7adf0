#include "art/flood_fill.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "art/graphics.h"
#include "art/point_resolution.h"
#include "art/raster.h"
#include "services/session.h"

namespace qv {

namespace {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the row scans read eight pixels as one word");

// ---- scanning a row eight pixels at a time

constexpr std::uint64_t kLowBits = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
constexpr std::uint64_t kLow7Bits = 0x7F7F7F7F7F7F7F7FULL;

std::uint64_t Load8(const std::uint8_t* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// The high bit of each byte that is zero, exactly (no carries between bytes).
std::uint64_t ZeroBytes(std::uint64_t word) {
  return ~(((word & kLow7Bits) + kLow7Bits) | word) & kHighBits;
}

// The first x in [from, to] whose pixel is `value`; to + 1 if there is none.
int FindPixel(const std::uint8_t* row, int from, int to, std::uint8_t value) {
  const std::uint64_t pattern = kLowBits * value;
  int x = from;
  for (; x + 8 <= to + 1; x += 8) {
    if (const std::uint64_t hits = ZeroBytes(Load8(row + x) ^ pattern)) return x + __builtin_ctzll(hits) / 8;
  }
  while (x <= to && row[x] != value) ++x;
  return x;
}

// The first x in [from, to] whose pixel is not `value`; to + 1 if there is none.
int FindOtherPixel(const std::uint8_t* row, int from, int to, std::uint8_t value) {
  const std::uint64_t pattern = kLowBits * value;
  int x = from;
  for (; x + 8 <= to + 1; x += 8) {
    if (const std::uint64_t differs = Load8(row + x) ^ pattern) return x + __builtin_ctzll(differs) / 8;
  }
  while (x <= to && row[x] == value) ++x;
  return x;
}

// The last x in [from, to] whose pixel is `value`; from - 1 if there is none.
int FindPixelBackward(const std::uint8_t* row, int from, int to, std::uint8_t value) {
  const std::uint64_t pattern = kLowBits * value;
  int x = to;
  for (; x - 7 >= from; x -= 8) {
    if (const std::uint64_t hits = ZeroBytes(Load8(row + x - 7) ^ pattern)) {
      return x - 7 + (63 - __builtin_clzll(hits)) / 8;
    }
  }
  while (x >= from && row[x] != value) --x;
  return x;
}

// Paints [from, to] and tells whether any pixel changed colour.
bool PaintRun(std::uint8_t* row, int from, int to, std::uint8_t paint) {
  std::uint8_t differs = 0;
  for (int x = from; x <= to; ++x) {
    differs |= static_cast<std::uint8_t>(row[x] ^ paint);
    row[x] = paint;
  }
  return differs != 0;
}

// ---- the runs a fill has found

// One bit per pixel of the clip rectangle, set over every run the fill has found: a run is
// queued and painted once, however many runs beside it lead into it. Rows are cleared as a fill
// first touches them, so a small fill costs little.
class FoundRuns {
 public:
  void Start(int left, int top, int right, int bottom) {
    left_ = left;
    top_ = top;
    words_per_row_ = static_cast<std::size_t>(right - left + 64) / 64;
    const auto rows = static_cast<std::size_t>(bottom - top + 1);
    if (bits_.size() < rows * words_per_row_) bits_.resize(rows * words_per_row_);
    if (row_fill_.size() < rows) row_fill_.resize(rows, 0);
    if (++fill_ == 0) {  // the counter wrapped: no row may look cleared by an old fill
      std::fill(row_fill_.begin(), row_fill_.end(), 0);
      fill_ = 1;
    }
  }

  bool Found(int x, int y) {
    const int i = x - left_;
    return (Row(y)[i / 64] >> (i % 64)) & 1;
  }

  void Mark(int from, int to, int y) {
    std::uint64_t* row = Row(y);
    for (int i = from - left_, last = to - left_; i <= last;) {
      const int bit = i % 64;
      const int count = std::min(64 - bit, last - i + 1);
      const std::uint64_t ones = count == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << count) - 1);
      row[i / 64] |= ones << bit;
      i += count;
    }
  }

 private:
  std::uint64_t* Row(int y) {
    const auto index = static_cast<std::size_t>(y - top_);
    std::uint64_t* row = bits_.data() + index * words_per_row_;
    if (row_fill_[index] != fill_) {
      std::fill(row, row + words_per_row_, 0);
      row_fill_[index] = fill_;
    }
    return row;
  }

  int left_ = 0;
  int top_ = 0;
  std::size_t words_per_row_ = 0;
  std::vector<std::uint64_t> bits_;
  std::vector<std::uint32_t> row_fill_;  // which fill last cleared each row
  std::uint32_t fill_ = 0;
};

// A run waiting to be painted, and the run it was found from: that run's row need not be
// searched again where the two overlap.
struct Run {
  std::int16_t left, right, y;
  std::int16_t from_left, from_right;
  std::int8_t from_dy;  // -1: found from the row above, +1: from below, 0: the start
};

struct FillWork {
  FoundRuns found;
  std::vector<Run> pending;
};

// Kept by the session, so that fills reuse one work area without sessions sharing it.
FillWork& Work() { return TheSession().Get<FillWork>(); }

// The work area of a huge fill is given back rather than kept for the rest of the run.
constexpr std::size_t kKeptRuns = std::size_t{1} << 16;

class RunFill {
 public:
  RunFill(ClippedRaster& raster, std::uint8_t border, std::size_t max_pending)
      : raster_(raster), work_(Work()), border_(border), max_pending_(max_pending) {
    work_.found.Start(raster.left, raster.top, raster.right, raster.bottom);
    work_.pending.clear();
  }
  RunFill(const RunFill&) = delete;
  RunFill& operator=(const RunFill&) = delete;
  ~RunFill() {
    if (work_.pending.capacity() > kKeptRuns) std::vector<Run>().swap(work_.pending);
  }

  // Queues the run through (x, y), found from `from`; false when the work area is full.
  bool Queue(int x, int y, const Run& from) {
    if (work_.pending.size() >= max_pending_) return false;
    const std::uint8_t* row = raster_.Row(y);
    Run run = from;
    run.left = static_cast<std::int16_t>(FindPixelBackward(row, raster_.left, x - 1, border_) + 1);
    run.right = static_cast<std::int16_t>(FindPixel(row, x + 1, raster_.right, border_) - 1);
    run.y = static_cast<std::int16_t>(y);
    work_.found.Mark(run.left, run.right, y);
    work_.pending.push_back(run);
    return true;
  }

  // Paints the queued runs one by one and queues the runs each leads to in the rows above and
  // below. kOutOfMemory, leaving what was painted, if the work area fills up.
  Outcome Paint(std::uint8_t paint) {
    while (!work_.pending.empty()) {
      const Run run = work_.pending.back();
      work_.pending.pop_back();
      // A run that was already all paint colour leads nowhere new.
      if (!PaintRun(raster_.Row(run.y), run.left, run.right, paint)) continue;
      raster_.NoteChanged();
      if ((run.y > raster_.top && !SearchBeside(run, run.y - 1)) ||
          (run.y < raster_.bottom && !SearchBeside(run, run.y + 1))) {
        return Outcome::kOutOfMemory;
      }
    }
    return Outcome::kOk;
  }

 private:
  // Searches row y beside `run`, skipping the part of the row the run itself was found from.
  bool SearchBeside(const Run& run, int y) {
    const Run from{0, 0, 0, run.left, run.right, static_cast<std::int8_t>(y < run.y ? 1 : -1)};
    if (run.from_dy == 0 || y != run.y + run.from_dy) return Search(y, run.left, run.right, from);
    return Search(y, run.left, std::min<int>(run.right, run.from_left - 1), from) &&
           Search(y, std::max<int>(run.left, run.from_right + 1), run.right, from);
  }

  // Queues every run not found yet that meets row y between x_from and x_to (4-connected).
  bool Search(int y, int x_from, int x_to, const Run& from) {
    const std::uint8_t* row = raster_.Row(y);
    for (int x = x_from; x <= x_to;) {
      x = FindOtherPixel(row, x, x_to, border_);
      if (x > x_to) break;
      if (work_.found.Found(x, y)) {
        x = FindPixel(row, x + 1, x_to, border_);
      } else {
        if (!Queue(x, y, from)) return false;
        x = work_.pending.back().right + 2;  // past the run and the border pixel that ends it
      }
    }
    return true;
  }

  ClippedRaster& raster_;
  FillWork& work_;
  std::uint8_t border_;
  std::size_t max_pending_;
};

}  // namespace

Outcome FillFrom(int x, int y, std::uint8_t paint, std::uint8_t border, std::size_t max_pending_seeds) {
  ClippedRaster raster;
  if (!raster.Inside(x, y) || raster.At(x, y) == border) return Outcome::kOk;
  RunFill fill(raster, border, max_pending_seeds);
  if (!fill.Queue(x, y, Run{0, 0, 0, 0, 0, 0})) return Outcome::kOutOfMemory;
  return fill.Paint(paint);
}

Outcome FloodFill(Point point, std::optional<int> paint, std::optional<int> border) {
  CheckBetweenSteps();
  if (!OnGraphicsScreen()) return Outcome::kInvalidArgument;
  ScreenPixel at{};
  if (const Outcome outcome = ResolvePoint(point, at); outcome != Outcome::kOk) return outcome;
  GraphicsState& g = Graphics();
  const std::uint8_t paint_attribute = paint ? ColourAttribute(*paint) : g.default_foreground;
  const std::uint8_t border_attribute = border ? ColourAttribute(*border) : paint_attribute;
  g.current_colour = paint_attribute;
  return FillFrom(at.x, at.y, paint_attribute, border_attribute);
}

}  // namespace qv
