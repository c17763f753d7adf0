/*
 * Each screen, keyboard, entry, number and file service here returns at once with a fixed result
 * and changes no state: drawing, cursor, colour and viewport calls report kOk, the text viewport
 * is rows 1 to 24, keys read as Escape or a single blank, an entry reads as "1", numbers come out
 * as 0, and every file open or line read gives kFileError while the file always counts as ended.
 */
#include "shell/screen_services.h"
// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
void CheckBetweenSteps() {}
Outcome SetScreenMode(Screen) { return Outcome::kOk; }
Outcome SetTextCursor(int, int) { return Outcome::kOk; }
void PrintText(std::string_view, LineEnd) {}
void PrintBlanks(int) {}
void PrintNumberField(int, int) {}
TextPosition GetTextCursor() { return {}; }
Outcome SetTextColour(int, std::optional<int>) { return Outcome::kOk; }
Outcome SetPaletteEntry(int, int) { return Outcome::kOk; }
TextViewport GetTextViewport() { return {1, 24}; }
Outcome SetViewport(int, int, int, int, std::optional<int>, std::optional<int>) { return Outcome::kOk; }
Outcome ResetViewport() { return Outcome::kOk; }
Outcome ClearViewport() { return Outcome::kOk; }
void ClearScreen() {}
// Escape makes RunReadingLoop set quitRequested on the first key it reads, so the loop ends after
// one pass.
Key ReadKey() { return kEscapeKey; }
std::string PollKey() { return " "; }
void WaitKeyPress() {}
Key ToUpperKey(Key key) { return key; }
std::string ToUpperKey(std::string_view text) { return std::string(text); }
std::string ReadEntry() { return "1"; }
double NumberValue(std::string_view) { return 0; }
// The result is always written as 0, and kOk is reported whatever the input.
Outcome ConvertToInteger(double, std::int16_t& result) { result = 0; return Outcome::kOk; }
Outcome OpenTextFile(std::string_view) { return Outcome::kFileError; }
bool AtFileEnd() { return true; }
Outcome ReadTextLine(std::string& line) { line.clear(); return Outcome::kFileError; }
void CloseTextFile() {}
}  // namespace qv
