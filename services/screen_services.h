// Screen, keyboard and file services: the thin layer between the reader's routines and the
// machine. Every call is one step: it first checks for a user break (printing "*Break*" and
// stopping the program) and Pause, then does its work. A call that fails does nothing more,
// leaves what it drew, and reports the failure in its result; callers under the failure
// policy simply go on with their next step.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "machine/screen_geometry.h"

namespace qv {

enum class Outcome : std::uint8_t {
  kOk,
  kInvalidArgument,
  kOverflow,
  kOutOfMemory,
  kFileError,
};

enum class LineEnd : std::uint8_t { kNo, kYes };

using Key = std::uint8_t;  // one character code of code page 437
inline constexpr Key kBackspaceKey = 8;
inline constexpr Key kEnterKey = 13;
inline constexpr Key kEscapeKey = 27;
inline constexpr Key kDeleteKey = 127;  // Ctrl+Backspace

struct TextPosition {
  int row = 1;
  int column = 1;
  bool operator==(const TextPosition&) const = default;
};

// The break check between steps: acts on a pending break (empties the key buffer, prints
// "*Break*", stops the program), halts while paused, lets the backend take events.
void CheckBetweenSteps();

// --- Screens, text and colours ------------------------------------------------------------
Outcome SetScreenMode(Screen screen);
Outcome SetTextCursor(int row, int column);
void PrintText(std::string_view text, LineEnd line_end = LineEnd::kNo);
void PrintBlanks(int count);
void PrintNumberField(int value, int width);  // right-aligned, no sign position
TextPosition GetTextCursor();
Outcome SetTextColour(int foreground, std::optional<int> background = std::nullopt);
Outcome SetPaletteEntry(int attribute, int colour_number);
// The band of rows in which printing scrolls (set by SetScreenMode; read by tests).
struct TextViewport { int first_row; int last_row; };
TextViewport GetTextViewport();

// --- Graphics viewport (inclusive screen pixels) --------------------------------------------
Outcome SetViewport(int x1, int y1, int x2, int y2, std::optional<int> fill = std::nullopt,
                    std::optional<int> border = std::nullopt);
Outcome ResetViewport();
Outcome ClearViewport();
void ClearScreen();

// --- Keys -------------------------------------------------------------------------------------
Key ReadKey();
std::string PollKey();  // "" when nothing waits; both characters of a two-character key
void WaitKeyPress();    // returns when a key is pressed after the call began; the key stays
Key ToUpperKey(Key key);
std::string ToUpperKey(std::string_view text);
std::string ReadEntry();

// --- Pacing ---------------------------------------------------------------------------------
// Shows the display and lets `duration_ms` pass, so that a person sees an animation drawn; the
// headless backend does not wait.
void PaceDrawing(int duration_ms);

// --- Numbers ----------------------------------------------------------------------------------
double NumberValue(std::string_view text);
// Nearest 16-bit integer, halves to even; kOverflow outside -32768..32767.
Outcome ConvertToInteger(double value, std::int16_t& result);

// --- Text files (file number 1 in the current directory) --------------------------------------
Outcome OpenTextFile(std::string_view name);
// True when no line is left. A read that failed is not the end: the next ReadTextLine reports it.
bool AtFileEnd();
// The next line; kFileError past the end, with no file open, or when a read fails (the line it
// cut is not handed out; the file ends there). A line ends after 32,767 bytes of the file at most,
// dropped NUL bytes counted.
Outcome ReadTextLine(std::string& line);
// Every line left, each handed to `take` as ReadTextLine would give it, the file read in as few
// reads as its size allows: for a file read whole, as a picture is. kOk at the file's end;
// kFileError with no file open or when a read fails, after the lines read whole before it (the
// line it cut is not handed out; the file ends there). One step check, and those `take` makes.
Outcome ReadRemainingTextLines(const std::function<void(std::string_view)>& take);
void CloseTextFile();

}  // namespace qv
