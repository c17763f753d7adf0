// The number grid's state, kept for the whole run: the reader's answers and the selected cell.
#pragma once

#include <array>
#include <cstdint>

namespace qv {

inline constexpr int kHiddenCellCount = 12;

struct NumberGridState {
  // The answer typed for each hidden cell, cell n at [n - 1]; 0 = no answer. Never cleared
  // while the program runs, so answers come back when the game is played again.
  std::array<std::int16_t, kHiddenCellCount> GridAnswers{};
  // The selected hidden cell 1..12, 0 for none. "A" lowers it, so it can fall below 0.
  std::int16_t gridSelection = 0;
};

NumberGridState& GridState();

// The answer of hidden cell n (1..12).
inline std::int16_t& GridAnswer(int n) { return GridState().GridAnswers[static_cast<std::size_t>(n - 1)]; }

}  // namespace qv
