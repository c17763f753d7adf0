// Graphics primitives and the drawing-macro interpreter. All of them draw through the one
// GraphicsState into the display, clipped to the viewport; colours above 15 are taken as 15.
// A failing call (invalid argument, overflow, out of memory) stops where it is, leaves what it
// drew, and reports it; see screen_services.h for the failure policy.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "services/graphics_state.h"
#include "services/screen_services.h"

namespace qv {

// A point argument: the pen, an absolute integer point (offset from the viewport origin),
// an absolute real point (rounded, halves to even), or a step from the pen. While a window is
// active every given point, whatever its form, is a window point and is mapped. Resolving a
// point makes it the pen (fractions one half); a point beyond the 16-bit pen range fails with
// kOverflow and leaves the pen.
struct PenPoint {};
struct IntPoint { int x, y; };
struct RealPoint { double x, y; };
struct StepPoint { int dx, dy; };
using Point = std::variant<PenPoint, IntPoint, RealPoint, StepPoint>;

enum class LineKind : std::uint8_t { kLine, kBoxOutline, kFilledBox };

// Every primitive checks for a user break first, fails with kInvalidArgument on the text screen,
// and clips what it draws to the viewport. A colour left out is the default foreground; the
// colour used becomes the current colour.
Outcome PlotPoint(Point point, std::optional<int> colour = std::nullopt);
Outcome DrawLine(Point from, Point to, std::optional<int> colour = std::nullopt,
                 LineKind kind = LineKind::kLine);
// 4-connected, in runs; border defaults to the paint colour. kOutOfMemory, keeping what was
// painted, if the pending runs outgrow the fill's work area (see art/flood_fill.h).
Outcome FloodFill(Point point, std::optional<int> paint = std::nullopt,
                  std::optional<int> border = std::nullopt);

struct Arc {
  double start_rad;  // negative: its absolute value, plus a radius line to that end
  double end_rad;
};
// Radius rounded (times the window's x scale); negative: kInvalidArgument; beyond 16 bits:
// kOverflow; an angle beyond 2 pi: kInvalidArgument. Aspect default: ScreenAspect(screen).
Outcome DrawCircle(Point centre, double radius, std::optional<int> colour = std::nullopt,
                   std::optional<Arc> arc = std::nullopt,
                   std::optional<double> aspect = std::nullopt);

Outcome SetWindow(double x1, double y1, double x2, double y2, WindowForm form = WindowForm::kYDown);
void ResetWindow();

// A reference to a caller's variable inside a macro text: "s=" + MacroRef(scale); a real is
// rounded (halves to even) when the macro reads it. "x" + MacroRefMacro(text) runs `text`.
std::string MacroRef(std::int16_t value);
std::string MacroRef(double value);
std::string MacroRefMacro(std::string_view macro);  // for "X"

// Interprets the macro from left to right until its end or its first failing command, which
// stops it with what was drawn and the state reached kept: kInvalidArgument for a bad command
// or number, kOverflow for a number or a pen beyond 16 bits, kOutOfMemory for a fill beyond
// its work area or referenced macros nested more than 16 deep.
Outcome RunDrawMacro(std::string_view macro);
// A stroke of the picture renderer: the macro "c=" colour "d=" down_units.
struct MacroStroke {
  std::int16_t colour;
  std::int16_t down_units;
};
// Runs each stroke as RunDrawMacro("c=" + MacroRef(colour) + "d=" + MacroRef(down_units)) would,
// one after the other, a failing one (a pen beyond 16 bits) not stopping the next: the same
// pixels, pen and state, without building and reading thousands of texts. Returns the first
// failure. One check for a user break before them all.
Outcome DrawMacroStrokes(std::span<const MacroStroke> strokes);

// What each of the 256 byte codes of DrawMacroStrokeCodes draws: a stroke, or nothing.
class StrokeCodes {
 public:
  struct Code {
    MacroStroke stroke{};
    bool draws = false;
    std::uint64_t eight_rows = 0;  // 8 pixel bytes of the stroke's colour attribute
  };
  void Set(std::uint8_t code, MacroStroke stroke);
  const Code& operator[](std::uint8_t code) const { return codes_[code]; }
  bool all_down() const { return all_down_; }      // no stroke goes up
  int longest_down() const { return longest_down_; }

 private:
  std::array<Code, 256> codes_{};
  bool all_down_ = true;
  int longest_down_ = 0;
};
// The strokes of the codes that have one, run as DrawMacroStrokes runs them: for a picture
// stored as one code a stroke, without a list of strokes made first. Codes without a stroke are
// passed over; when none has one nothing changes.
Outcome DrawMacroStrokeCodes(std::span<const std::uint8_t> codes, const StrokeCodes& table);

double RandomUnit();  // uniform in [0, 1)
void ReseedFromClock();

}  // namespace qv
