#include "art/graphics.h"
// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
GraphicsState& Graphics() { static GraphicsState state; return state; }
void MacroReset() {}
Outcome PlotPoint(Point, std::optional<int>) { return Outcome::kOk; }
Outcome DrawLine(Point, Point, std::optional<int>, LineKind) { return Outcome::kOk; }
Outcome FloodFill(Point, std::optional<int>, std::optional<int>) { return Outcome::kOk; }
Outcome DrawCircle(Point, double, std::optional<int>, std::optional<Arc>, std::optional<double>) { return Outcome::kOk; }
Outcome SetWindow(double, double, double, double, WindowForm) { return Outcome::kOk; }
void ResetWindow() {}
std::string MacroRef(std::int16_t) { return {}; }
std::string MacroRef(double) { return {}; }
std::string MacroRefMacro(std::string_view) { return {}; }
Outcome RunDrawMacro(std::string_view) { return Outcome::kOk; }
double RandomUnit() { return 0.5; }
void ReseedFromClock() {}
}  // namespace qv
