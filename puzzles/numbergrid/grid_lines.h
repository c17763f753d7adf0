// The puzzle and its solution as fixed display lines of code page 437 box characters
// ("╔" 201, "═" 205, "╦" 203, "╗" 187, "║" 186, "╠" 204, "╬" 206, "╣" 185, "╚" 200, "╩" 202,
// "╝" 188); "░" 176 marks a hidden cell. Border lines are 21 characters, digit lines 26.
#pragma once

#include <array>
#include <string_view>

namespace qv {

inline constexpr std::string_view kGridTopLine =
    "\xC9\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xBB";
inline constexpr std::string_view kGridMiddleLine =
    "\xCC\xCD\xCD\xCD\xCE\xCD\xCD\xCD\xCE\xCD\xCD\xCD\xCE\xCD\xCD\xCD\xCE\xCD\xCD\xCD\xB9";
inline constexpr std::string_view kGridBottomLine =
    "\xC8\xCD\xCD\xCD\xCA\xCD\xCD\xCD\xCA\xCD\xCD\xCD\xCA\xCD\xCD\xCD\xCA\xCD\xCD\xCD\xBC";

inline constexpr std::array<std::string_view, 11> kGridPuzzleLines = {
    kGridTopLine,
    "\xBA 5 \xBA \xB0 \xBA 8 \xBA \xB0 \xBA 7 \xBA = 31",
    kGridMiddleLine,
    "\xBA \xB0 \xBA 1 \xBA \xB0 \xBA 5 \xBA \xB0 \xBA = 23",
    kGridMiddleLine,
    "\xBA 1 \xBA \xB0 \xBA 2 \xBA \xB0 \xBA 4 \xBA = 15",
    kGridMiddleLine,
    "\xBA \xB0 \xBA 4 \xBA \xB0 \xBA 2 \xBA \xB0 \xBA = 22",
    kGridMiddleLine,
    "\xBA 8 \xBA \xB0 \xBA 1 \xBA \xB0 \xBA 9 \xBA = 28",
    kGridBottomLine,
};

inline constexpr std::array<std::string_view, 11> kGridSolutionLines = {
    kGridTopLine,
    "\xBA 5 \xBA 2 \xBA 8 \xBA 9 \xBA 7 \xBA = 31",
    kGridMiddleLine,
    "\xBA 6 \xBA 1 \xBA 9 \xBA 5 \xBA 2 \xBA = 23",
    kGridMiddleLine,
    "\xBA 1 \xBA 5 \xBA 2 \xBA 3 \xBA 4 \xBA = 15",
    kGridMiddleLine,
    "\xBA 7 \xBA 4 \xBA 6 \xBA 2 \xBA 3 \xBA = 22",
    kGridMiddleLine,
    "\xBA 8 \xBA 6 \xBA 1 \xBA 4 \xBA 9 \xBA = 28",
    kGridBottomLine,
};

inline constexpr std::string_view kColumnTotalsLine = " 27  18  26  23  25";

}  // namespace qv
