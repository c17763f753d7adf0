// State and inner routines shared by the screen, keyboard and file services. Nothing here
// checks for a user break: the public services do that once at their start, and the break
// handler itself prints through these routines.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "machine/colours.h"
#include "services/attached_session.h"

namespace qv {

struct ServicesState {
  // Text cursor, counted from 1. With pending_wrap set the cursor stands past column 80 of
  // its row (column holds 80) and the next glyph first goes to the next row.
  int row = 1;
  int column = 1;
  bool pending_wrap = false;
  // Text colours: foreground 0..15 on the graphics screens, 0..31 in text mode (16..31
  // blink); background 0..15, text mode only.
  int foreground = kLightGrey;
  int background = kBlack;
  // The band of rows in which printing scrolls.
  int first_row = 1;
  int last_row = 24;
  // SetViewport has set a graphics viewport that ResetViewport or a screen switch has not
  // yet dropped (ClearScreen then clears only the viewport).
  bool viewport_set = false;
};

inline ServicesState& Services() { return *session_detail::Attached().services; }

// --- The text grid (text_grid.cpp) ---------------------------------------------------------
// Paints one cell with `code` in the current colours: the character and attribute in text
// mode, the whole 8-pixel-wide cell on a graphics screen (glyph in the foreground, the rest
// attribute 0). Records the character in the display's text shadow.
void PaintCell(int row, int column, std::uint8_t code);
// Paints `codes` into the cells from `column` on, as PaintCell each; all within the row.
void PaintCells(int row, int column, std::string_view codes);
// Scrolls the rows of the text viewport up by one; the freed bottom row takes the background.
void ScrollTextViewport();
// Clears text rows first..last (inclusive) to the background.
void ClearTextRows(int first, int last);
// Drops the text shadow of the cells whose centre pixel lies in the rectangle (inclusive
// screen pixels): what was printed there has just been painted over.
void ForgetPrintedUnder(int left, int top, int right, int bottom);

// --- Printing (printing.cpp) ----------------------------------------------------------------
void PrintCharacter(std::uint8_t code);
void PrintLineEnd();
void PrintCharacters(std::string_view text);
// Moves the cursor back over the last printed cell and blanks it (the entry line's Backspace).
void EraseBehindCursor();

// --- Keyboard and files ---------------------------------------------------------------------
// Closes the attached session's file number 1 without a step check (the files change).
void ForgetTextFile();
// File number 1 is read through a buffer of this many bytes.
inline constexpr std::size_t kTextFileBufferSize = 4096;
// The read call behind file number 1, with the contract of POSIX read; tests put in one that
// fails or counts.
using FileReadCall = ssize_t (*)(int fd, void* buffer, std::size_t count);
FileReadCall& TextFileReadCall();

}  // namespace qv
