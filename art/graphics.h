// Graphics primitives and the drawing-macro interpreter. All of them draw through the one
// GraphicsState into the display, clipped to the viewport; colours above 15 are taken as 15.
// A failing call (invalid argument, overflow, out of memory) stops where it is, leaves what it
// drew, and reports it; see screen_services.h for the failure policy.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "art/graphics_state.h"
#include "shell/screen_services.h"

namespace qv {

// A point argument: the pen, an absolute integer point (offset from the viewport origin),
// an absolute real point (mapped through the window when one is active), or a step from the pen.
struct PenPoint {};
struct IntPoint { int x, y; };
struct RealPoint { double x, y; };
struct StepPoint { int dx, dy; };
using Point = std::variant<PenPoint, IntPoint, RealPoint, StepPoint>;

enum class LineKind : std::uint8_t { kLine, kBoxOutline, kFilledBox };

Outcome PlotPoint(Point point, std::optional<int> colour = std::nullopt);
Outcome DrawLine(Point from, Point to, std::optional<int> colour = std::nullopt,
                 LineKind kind = LineKind::kLine);
Outcome FloodFill(Point point, std::optional<int> paint = std::nullopt,
                  std::optional<int> border = std::nullopt);

struct Arc {
  double start_rad;  // negative: its absolute value, plus a radius line to that end
  double end_rad;
};
Outcome DrawCircle(Point centre, double radius, std::optional<int> colour = std::nullopt,
                   std::optional<Arc> arc = std::nullopt,
                   std::optional<double> aspect = std::nullopt);

Outcome SetWindow(double x1, double y1, double x2, double y2, WindowForm form = WindowForm::kYDown);
void ResetWindow();

// A reference to a caller's variable inside a macro text: "s=" + MacroRef(scale).
std::string MacroRef(std::int16_t value);
std::string MacroRef(double value);
std::string MacroRefMacro(std::string_view macro);  // for "X"

Outcome RunDrawMacro(std::string_view macro);

double RandomUnit();  // uniform in [0, 1)
void ReseedFromClock();

}  // namespace qv
