// The crossword's slots: the magazine's own grid shape, the same every week. Each clue names a
// slot by number, start cell and length; the issue gives the fill and the clues. Used by the
// board and by the issue check (which needs nothing else of the reader).
#pragma once

#include <array>
#include <cstdint>

namespace qv {

// One clue's fixed record. An Across word takes its start cell and the cells 2, 4, ... columns
// to the right; a Down word the cells 2, 4, ... rows below. `textLength` is the length of the
// issue's clue text, which the clue box is laid out for.
struct CrosswordClue {
  std::int16_t number;
  std::int16_t row;
  std::int16_t column;
  std::int16_t length;
  std::int16_t textLength;
};

inline constexpr int kAcrossClueCount = 27;
inline constexpr int kDownClueCount = 28;

// The two directions of the crossword; the tables and the play state hold one of most things
// for each, and one routine serves both.
enum class ClueDirection : std::uint8_t { kAcross, kDown };

// Clue index i (1-based, ascending clue number) is element i - 1.
inline constexpr std::array<CrosswordClue, kAcrossClueCount> kAcrossClues = {{
    {1, 5, 10, 3, 15},   {4, 5, 18, 4, 22},   {7, 5, 28, 3, 15},   {10, 5, 36, 3, 8},
    {13, 7, 10, 3, 18},  {14, 7, 18, 3, 11},  {15, 7, 26, 4, 18},  {16, 7, 36, 3, 12},
    {17, 9, 10, 6, 27},  {19, 9, 28, 7, 13},  {21, 11, 12, 3, 14}, {22, 11, 20, 6, 12},
    {26, 11, 34, 3, 22}, {27, 13, 22, 4, 12}, {28, 15, 12, 3, 14}, {30, 15, 20, 6, 22},
    {32, 15, 34, 3, 26}, {34, 17, 10, 7, 15}, {36, 17, 30, 6, 13}, {39, 19, 10, 3, 14},
    {40, 19, 18, 4, 12}, {41, 19, 28, 3, 12}, {42, 19, 36, 3, 20}, {43, 21, 10, 3, 18},
    {44, 21, 18, 3, 17}, {45, 21, 26, 4, 11}, {46, 21, 36, 3, 10},
}};

inline constexpr std::array<CrosswordClue, kDownClueCount> kDownClues = {{
    {1, 5, 10, 3, 15},   {2, 5, 12, 4, 17},   {3, 5, 14, 9, 19},   {4, 5, 18, 3, 10},
    {5, 5, 20, 4, 20},   {6, 5, 22, 2, 22},   {7, 5, 28, 6, 20},   {8, 5, 30, 4, 20},
    {9, 5, 32, 3, 11},   {10, 5, 36, 9, 18},  {11, 5, 38, 4, 9},   {12, 5, 40, 3, 16},
    {18, 9, 16, 2, 17},  {20, 9, 34, 2, 12},  {23, 11, 22, 6, 8},  {24, 11, 24, 3, 14},
    {25, 11, 26, 3, 18}, {28, 15, 12, 4, 19}, {29, 15, 16, 2, 15}, {30, 15, 20, 4, 16},
    {31, 15, 30, 4, 8},  {32, 15, 34, 2, 28}, {33, 15, 38, 4, 22}, {34, 17, 10, 3, 26},
    {35, 17, 18, 3, 5},  {37, 17, 32, 3, 12}, {38, 17, 40, 3, 9},  {41, 19, 28, 2, 12},
}};

}  // namespace qv
