#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "art/flood_fill.h"
#include "art/graphics.h"
#include "art/macro_ref.h"
#include "art/raster.h"
#include "machine/display.h"
#include "services/machine.h"

namespace qv {

namespace {

// "X" runs a referenced macro inside the current one; a reference can hold a macro that holds
// a reference, so nesting is bounded like any other work area.
constexpr int kMaxMacroNesting = 16;

// pi/180 as the 32-bit real the turn angles are computed with.
constexpr float kRadiansPerDegree = 0.0174532924F;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

long long FloorDiv256(long long value) { return value >= 0 ? value / 256 : -((-value + 255) / 256); }

void ClearPrefixes(GraphicsState& g) {
  g.blind_pending = false;
  g.keep_pen_pending = false;
}

// Draws from the pen to `target` unless blind, then moves the pen there unless keep-pen.
void FinishMove(ClippedRaster& raster, int target_x, int target_y, std::uint8_t fraction_x,
                std::uint8_t fraction_y) {
  GraphicsState& g = Graphics();
  if (!g.blind_pending) DrawSegment(raster, g.pen_x, g.pen_y, target_x, target_y, g.current_colour);
  if (!g.keep_pen_pending) {
    g.pen_x = target_x;
    g.pen_y = target_y;
    g.pen_fraction_x = fraction_x;
    g.pen_fraction_y = fraction_y;
  }
  ClearPrefixes(g);
}

// A relative move: scaled, turned, with the sub-pixel pen carried along.
Outcome Move(ClippedRaster& raster, long long dx, long long dy) {
  GraphicsState& g = Graphics();
  if (g.macro_scale != 0) {
    dx = dx * g.macro_scale / 4;  // truncates toward zero
    dy = dy * g.macro_scale / 4;
  }
  long long step_x_256 = dx * 256;
  long long step_y_256 = dy * 256;
  if (g.macro_rotation) {
    const MacroRotation& turn = *g.macro_rotation;
    const float fx = static_cast<float>(dx);
    const float fy = static_cast<float>(dy);
    // One operation per statement: every intermediate is a 32-bit real, never fused.
    const float x_along = fx * turn.cos_theta;
    const float x_across = fy * turn.sin_over_aspect;
    const float x_turned = x_along + x_across;
    const float y_along = fy * turn.cos_theta;
    const float y_across = fx * turn.minus_sin_times_aspect;
    const float y_turned = y_along + y_across;
    step_x_256 = static_cast<long long>(std::nearbyint(x_turned * 256.0F));
    step_y_256 = static_cast<long long>(std::nearbyint(y_turned * 256.0F));
  }
  const long long at_x_256 = static_cast<long long>(g.pen_x) * 256 + g.pen_fraction_x + step_x_256;
  const long long at_y_256 = static_cast<long long>(g.pen_y) * 256 + g.pen_fraction_y + step_y_256;
  const long long target_x = FloorDiv256(at_x_256);
  const long long target_y = FloorDiv256(at_y_256);
  if (!FitsInt16(target_x) || !FitsInt16(target_y)) return Outcome::kOverflow;
  FinishMove(raster, static_cast<int>(target_x), static_cast<int>(target_y),
             static_cast<std::uint8_t>(at_x_256 - target_x * 256),
             static_cast<std::uint8_t>(at_y_256 - target_y * 256));
  return Outcome::kOk;
}

class MacroInterpreter {
 public:
  MacroInterpreter(std::string_view text, int depth) : text_(text), depth_(depth) {}

  Outcome Run() {
    for (;;) {
      SkipBlanks();
      if (AtEnd()) return Outcome::kOk;
      const char letter = Upper(text_[pos_++]);
      if (const Outcome outcome = Command(letter); outcome != Outcome::kOk) return outcome;
    }
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  // After blanks: the end of the text or a letter means no number follows.
  bool NoNumberFollows() {
    SkipBlanks();
    return AtEnd() || IsLetter(text_[pos_]);
  }

  // Signs, then "=" and a reference or up to four digits (a fifth only as the text's last
  // character). No digits is 0. A ";" after the number is consumed, anything else is left.
  Outcome ReadNumber(int& value) {
    bool negative = false;
    for (SkipBlanks(); !AtEnd() && (text_[pos_] == '+' || text_[pos_] == '-'); SkipBlanks()) {
      if (text_[pos_] == '-') negative = !negative;
      ++pos_;
    }
    long long magnitude = 0;
    if (!AtEnd() && text_[pos_] == '=') {
      ++pos_;
      SkipBlanks();
      MacroRefValue ref;
      if (!ReadMacroRef(text_, pos_, ref)) return Outcome::kInvalidArgument;
      if (const auto* integer = std::get_if<std::int16_t>(&ref)) {
        magnitude = *integer;
      } else if (const auto* real = std::get_if<double>(&ref)) {
        const std::optional<int> rounded = RoundToInt16(*real);
        if (!rounded) return Outcome::kOverflow;
        magnitude = *rounded;
      } else {
        return Outcome::kInvalidArgument;
      }
    } else {
      int digits = 0;
      for (SkipBlanks(); !AtEnd() && IsDigit(text_[pos_]); SkipBlanks()) {
        if (++digits > 4 && pos_ + 1 != text_.size()) return Outcome::kInvalidArgument;
        magnitude = magnitude * 10 + (text_[pos_] - '0');
        ++pos_;
      }
    }
    SkipBlanks();
    if (!AtEnd() && text_[pos_] == ';') ++pos_;
    const long long signed_value = negative ? -magnitude : magnitude;
    if (!FitsInt16(signed_value)) return Outcome::kOverflow;
    value = static_cast<int>(signed_value);
    return Outcome::kOk;
  }

  Outcome ReadCount(int& value) {
    if (NoNumberFollows()) {
      value = 1;
      return Outcome::kOk;
    }
    return ReadNumber(value);
  }

  Outcome ReadRequired(int& value) {
    if (NoNumberFollows()) return Outcome::kInvalidArgument;
    return ReadNumber(value);
  }

  Outcome ReadPair(int& first, int& second) {
    if (const Outcome outcome = ReadRequired(first); outcome != Outcome::kOk) return outcome;
    SkipBlanks();
    if (AtEnd() || text_[pos_] != ',') return Outcome::kInvalidArgument;
    ++pos_;
    return ReadRequired(second);
  }

  static void TurnTo(int degrees) {
    const float theta = static_cast<float>(degrees) * kRadiansPerDegree;
    const float cosine = std::cos(theta);
    const float sine = std::sin(theta);
    const float v = static_cast<float>(ScreenAspect(TheDisplay().screen));
    const float minus_sine = -sine;
    Graphics().macro_rotation = MacroRotation{cosine, minus_sine * v, sine / v};
  }

  Outcome Command(char letter) {
    GraphicsState& g = Graphics();
    int n = 0;
    switch (letter) {
      case 'U': case 'D': case 'L': case 'R': case 'E': case 'F': case 'G': case 'H': {
        if (const Outcome outcome = ReadCount(n); outcome != Outcome::kOk) return outcome;
        const long long count = n;
        ClippedRaster raster;
        switch (letter) {
          case 'U': return Move(raster, 0, -count);
          case 'D': return Move(raster, 0, count);
          case 'L': return Move(raster, -count, 0);
          case 'R': return Move(raster, count, 0);
          case 'E': return Move(raster, count, -count);
          case 'F': return Move(raster, count, count);
          case 'G': return Move(raster, -count, count);
          default: return Move(raster, -count, -count);
        }
      }
      case 'B':
        g.blind_pending = true;
        return Outcome::kOk;
      case 'N':
        g.keep_pen_pending = true;
        return Outcome::kOk;
      case 'C':
        if (const Outcome outcome = ReadRequired(n); outcome != Outcome::kOk) return outcome;
        g.current_colour = ColourAttribute(n);
        return Outcome::kOk;
      case 'S':
        if (const Outcome outcome = ReadRequired(n); outcome != Outcome::kOk) return outcome;
        if (n < 1 || n > 255) return Outcome::kInvalidArgument;
        g.macro_scale = static_cast<std::uint8_t>(n);
        return Outcome::kOk;
      case 'T': {
        SkipBlanks();
        if (AtEnd() || Upper(text_[pos_]) != 'A') return Outcome::kInvalidArgument;
        ++pos_;
        SkipBlanks();
        if (AtEnd()) return Outcome::kInvalidArgument;
        if (const Outcome outcome = ReadNumber(n); outcome != Outcome::kOk) return outcome;
        if (n < -360 || n > 360) return Outcome::kInvalidArgument;
        TurnTo(n < 0 ? n + 360 : n);
        return Outcome::kOk;
      }
      case 'A':
        if (const Outcome outcome = ReadRequired(n); outcome != Outcome::kOk) return outcome;
        if (n < 0 || n > 3) return Outcome::kInvalidArgument;
        TurnTo(n * 90);
        return Outcome::kOk;
      case 'P': {
        int border = 0;
        if (const Outcome outcome = ReadPair(n, border); outcome != Outcome::kOk) return outcome;
        g.current_colour = ColourAttribute(n);
        return FillFrom(g.pen_x, g.pen_y, ColourAttribute(n), ColourAttribute(border));
      }
      case 'M': {
        SkipBlanks();
        const bool relative = !AtEnd() && (text_[pos_] == '+' || text_[pos_] == '-');
        int y = 0;
        if (const Outcome outcome = ReadPair(n, y); outcome != Outcome::kOk) return outcome;
        ClippedRaster raster;
        if (relative) return Move(raster, n, y);
        // Absolute screen pixels, neither scaled nor turned.
        FinishMove(raster, n, y, 128, 128);
        return Outcome::kOk;
      }
      case 'X': {
        SkipBlanks();
        MacroRefValue ref;
        if (!ReadMacroRef(text_, pos_, ref)) return Outcome::kInvalidArgument;
        const auto* macro = std::get_if<std::string_view>(&ref);
        if (macro == nullptr) return Outcome::kInvalidArgument;
        if (depth_ + 1 > kMaxMacroNesting) return Outcome::kOutOfMemory;
        return MacroInterpreter(*macro, depth_ + 1).Run();
      }
      default:
        return Outcome::kInvalidArgument;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int depth_;
};

// Strokes without a turn that all go down (or stay), as DrawStrokesStraightDown below draws
// them: each paints the rows from the pen's to its end, and the next one starts on that end and
// paints over it, so a row shows the last stroke that starts at or above it. The strokes are laid
// out first in a run of the column's rows, each in whole 16-byte stores that may reach past its
// end (the next stroke paints over them, and nothing past the last one's end is kept), then the
// clipped part is copied into the column: no branch on a stroke's length below 16 rows.
constexpr std::size_t kRunStore = 16;

// The run, kept from column to column. Pen rows span at most 65,536 rows.
std::vector<std::uint8_t>& ColumnRun() {
  static std::vector<std::uint8_t> run;
  return run;
}

// Paints rows at..at + down of the run, which has room for them and 16 bytes more.
void LayStroke(std::uint8_t* run, std::size_t at, std::size_t down, std::uint64_t paint) {
  for (std::size_t row = at; row <= at + down; row += kRunStore) {
    std::memcpy(run + row, &paint, sizeof paint);
    std::memcpy(run + row + sizeof paint, &paint, sizeof paint);
  }
}

// The 8 bytes of 8 rows in one colour.
constexpr std::uint64_t EightRowsOf(int colour) { return 0x0101010101010101U * ColourAttribute(colour); }

// Copies the run's rows (its first is row y) down to end_y into column x, clipped; leaves the pen
// at end_y with the last stroke's colour, as the strokes one by one would.
void FinishRun(ClippedRaster& raster, const std::uint8_t* run, int end_y, int last_colour) {
  GraphicsState& g = Graphics();
  const int x = g.pen_x;
  const int y = g.pen_y;
  const int from_row = std::max(y, raster.top);
  const int to_row = std::min(end_y, raster.bottom);
  if (x >= raster.left && x <= raster.right && from_row <= to_row) {
    const std::size_t stride = raster.RowStride();
    const std::uint8_t* source = run + (from_row - y);
    std::uint8_t* pixel = raster.Row(from_row) + x;
    for (int row = from_row; row <= to_row; ++row, pixel += stride) *pixel = *source++;
    raster.NoteChanged();
  }
  g.pen_y = end_y;
  g.current_colour = ColourAttribute(last_colour);
  ClearPrefixes(g);
}

// Returns false, having done nothing, when a stroke goes up or the pen would leave 16 bits.
bool DrawStrokesDownInOneRun(ClippedRaster& raster, std::span<const MacroStroke> strokes) {
  const GraphicsState& g = Graphics();
  const int y = g.pen_y;
  const int scale = g.macro_scale;
  if (!FitsInt16(g.pen_x)) return false;
  std::vector<std::uint8_t>& run = ColumnRun();
  std::size_t at = 0;  // the pen's row in the run
  for (const MacroStroke& stroke : strokes) {
    long long down = stroke.down_units;
    if (scale != 0) down = down * scale / 4;  // truncates toward zero
    if (down < 0 || !FitsInt16(y + static_cast<long long>(at) + down)) return false;
    const std::size_t end = at + static_cast<std::size_t>(down);
    if (end + 1 + kRunStore > run.size()) run.resize(std::max(end + 1 + kRunStore, 2 * run.size()));
    LayStroke(run.data(), at, static_cast<std::size_t>(down), EightRowsOf(stroke.colour));
    at = end;
  }
  FinishRun(raster, run.data(), y + static_cast<int>(at), strokes.back().colour);
  return true;
}

// Strokes without a turn, as Move would draw them: a stroke of n units moves the pen straight
// down by n (times the scale) whole pixels, so both fractions stay and the line is the column of
// the pen's x from its row to the new one. One column pointer for them all, no per-stroke state.
Outcome DrawStrokesStraightDown(ClippedRaster& raster, std::span<const MacroStroke> strokes) {
  GraphicsState& g = Graphics();
  const int x = g.pen_x;
  int y = g.pen_y;
  const bool shown = x >= raster.left && x <= raster.right;
  std::uint8_t* const column = shown ? raster.Row(0) + x : nullptr;
  const std::size_t stride = raster.RowStride();
  const int scale = g.macro_scale;
  bool drew = false;
  Outcome first_failure = Outcome::kOk;
  std::uint8_t colour = g.current_colour;
  for (const MacroStroke& stroke : strokes) {
    colour = ColourAttribute(stroke.colour);
    long long down = stroke.down_units;
    if (scale != 0) down = down * scale / 4;  // truncates toward zero
    const long long target = y + down;
    if (!FitsInt16(x) || !FitsInt16(target)) {
      if (first_failure == Outcome::kOk) first_failure = Outcome::kOverflow;
      continue;  // the pen stays, the next stroke still runs
    }
    const int to_y = static_cast<int>(target);
    const int from_row = std::max(std::min(y, to_y), raster.top);
    const int to_row = std::min(std::max(y, to_y), raster.bottom);
    if (shown && from_row <= to_row) {
      std::uint8_t* at = column + static_cast<std::size_t>(from_row) * stride;
      for (int row = from_row; row <= to_row; ++row, at += stride) *at = colour;
      drew = true;
    }
    y = to_y;
  }
  g.pen_y = y;
  g.current_colour = colour;
  ClearPrefixes(g);
  if (drew) raster.NoteChanged();
  return first_failure;
}

// DrawMacroStrokes after its checks.
Outcome DrawStrokes(std::span<const MacroStroke> strokes) {
  if (strokes.empty()) return Outcome::kOk;
  GraphicsState& g = Graphics();
  ClippedRaster raster;
  if (!g.macro_rotation) {
    if (DrawStrokesDownInOneRun(raster, strokes)) return Outcome::kOk;
    return DrawStrokesStraightDown(raster, strokes);
  }
  Outcome first_failure = Outcome::kOk;
  for (const MacroStroke& stroke : strokes) {
    ClearPrefixes(g);
    g.current_colour = ColourAttribute(stroke.colour);
    const Outcome outcome = Move(raster, 0, stroke.down_units);
    if (first_failure == Outcome::kOk) first_failure = outcome;
  }
  return first_failure;
}

}  // namespace

Outcome DrawMacroStrokes(std::span<const MacroStroke> strokes) {
  CheckBetweenSteps();
  if (!OnGraphicsScreen()) return Outcome::kInvalidArgument;
  return DrawStrokes(strokes);
}

void StrokeCodes::Set(std::uint8_t code, MacroStroke stroke) {
  codes_[code] = {stroke, true, EightRowsOf(stroke.colour)};
  all_down_ = all_down_ && stroke.down_units >= 0;
  longest_down_ = std::max(longest_down_, static_cast<int>(stroke.down_units));
}

Outcome DrawMacroStrokeCodes(std::span<const std::uint8_t> codes, const StrokeCodes& table) {
  CheckBetweenSteps();
  if (!OnGraphicsScreen()) return Outcome::kInvalidArgument;
  GraphicsState& g = Graphics();
  const long long reach = static_cast<long long>(codes.size()) * table.longest_down();
  if (g.macro_rotation || g.macro_scale != 0 || !table.all_down() || !FitsInt16(g.pen_x) ||
      !FitsInt16(g.pen_y + reach)) {
    static std::vector<MacroStroke> strokes;
    strokes.clear();
    for (const std::uint8_t code : codes) {
      if (table[code].draws) strokes.push_back(table[code].stroke);
    }
    return DrawStrokes(strokes);
  }
  // Straight down without a scale, within 16 bits whatever the codes: laid out in one run.
  std::vector<std::uint8_t>& run = ColumnRun();
  const auto room = static_cast<std::size_t>(reach) + 1 + kRunStore;
  if (run.size() < room) run.resize(room);
  std::uint8_t* const laid = run.data();
  std::size_t at = 0;
  const StrokeCodes::Code* last = nullptr;
  for (const std::uint8_t code : codes) {
    const StrokeCodes::Code& stroke = table[code];
    if (!stroke.draws) continue;
    const auto down = static_cast<std::size_t>(stroke.stroke.down_units);
    LayStroke(laid, at, down, stroke.eight_rows);
    at += down;
    last = &stroke;
  }
  if (last == nullptr) return Outcome::kOk;
  ClippedRaster raster;
  FinishRun(raster, laid, g.pen_y + static_cast<int>(at), last->stroke.colour);
  return Outcome::kOk;
}

Outcome RunDrawMacro(std::string_view macro) {
  CheckBetweenSteps();
  if (!OnGraphicsScreen()) return Outcome::kInvalidArgument;
  GraphicsState& g = Graphics();
  g.blind_pending = false;
  g.keep_pen_pending = false;
  return MacroInterpreter(macro, 0).Run();
}

}  // namespace qv
