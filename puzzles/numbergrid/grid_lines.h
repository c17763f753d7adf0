// The puzzle and its solution as fixed display lines of box characters; "░" marks a hidden cell.
// Border lines are 21 characters, digit lines 26.
#pragma once

#include <array>
#include <string_view>

#include "platform/cp437.h"

namespace qv {

inline constexpr std::string_view kGridTopLine =
    "╔═══╦═══╦═══╦═══╦═══╗"_cp437;
inline constexpr std::string_view kGridMiddleLine =
    "╠═══╬═══╬═══╬═══╬═══╣"_cp437;
inline constexpr std::string_view kGridBottomLine =
    "╚═══╩═══╩═══╩═══╩═══╝"_cp437;

inline constexpr std::array<std::string_view, 11> kGridPuzzleLines = {
    kGridTopLine,
    "║ 5 ║ ░ ║ 8 ║ ░ ║ 7 ║ = 31"_cp437,
    kGridMiddleLine,
    "║ ░ ║ 1 ║ ░ ║ 5 ║ ░ ║ = 23"_cp437,
    kGridMiddleLine,
    "║ 1 ║ ░ ║ 2 ║ ░ ║ 4 ║ = 15"_cp437,
    kGridMiddleLine,
    "║ ░ ║ 4 ║ ░ ║ 2 ║ ░ ║ = 22"_cp437,
    kGridMiddleLine,
    "║ 8 ║ ░ ║ 1 ║ ░ ║ 9 ║ = 28"_cp437,
    kGridBottomLine,
};

inline constexpr std::array<std::string_view, 11> kGridSolutionLines = {
    kGridTopLine,
    "║ 5 ║ 2 ║ 8 ║ 9 ║ 7 ║ = 31"_cp437,
    kGridMiddleLine,
    "║ 6 ║ 1 ║ 9 ║ 5 ║ 2 ║ = 23"_cp437,
    kGridMiddleLine,
    "║ 1 ║ 5 ║ 2 ║ 3 ║ 4 ║ = 15"_cp437,
    kGridMiddleLine,
    "║ 7 ║ 4 ║ 6 ║ 2 ║ 3 ║ = 22"_cp437,
    kGridMiddleLine,
    "║ 8 ║ 6 ║ 1 ║ 4 ║ 9 ║ = 28"_cp437,
    kGridBottomLine,
};

inline constexpr std::string_view kColumnTotalsLine = " 27  18  26  23  25";

}  // namespace qv
