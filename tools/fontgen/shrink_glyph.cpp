/*
 * Drops two rows one at a time, each chosen by RowToDrop from the rows still left.
 */
#include "shrink_glyph.h"

#include <vector>

namespace qv::fontgen {
namespace {

int RowToDrop(const std::vector<std::uint8_t>& rows) {
  const int last = static_cast<int>(rows.size()) - 1;
  // The order is a blank bottom row, then a blank top row, then a row equal to the one above it,
  // scanning upward. Blank rows 14 and 15 go as 15, then 14.
  if (rows[last] == 0) return last;
  if (rows[0] == 0) return 0;
  for (int i = last; i > 0; --i) {
    if (rows[i] == rows[i - 1]) return i;
  }
  return last;  // no repeated row at all: the bottom row has to go
}

}  // namespace

std::array<std::uint8_t, 14> ShrinkGlyph16To14(const std::array<std::uint8_t, 16>& rows) {
  std::vector<std::uint8_t> kept(rows.begin(), rows.end());
  kept.erase(kept.begin() + RowToDrop(kept));
  kept.erase(kept.begin() + RowToDrop(kept));
  std::array<std::uint8_t, 14> out{};
  for (int i = 0; i < 14; ++i) out[i] = kept[i];
  return out;
}

}  // namespace qv::fontgen
