// The help screen: the globe, the advertisers' notice beside and below it, a white bar, and
// the key help on the right.
#include <array>

#include "art/graphics.h"
#include "art/help_globe.h"
#include "charset/cp437.h"
#include "machine/colours.h"
#include "reader/reader_routines.h"
#include "services/print_at.h"

namespace qv {
namespace {

struct PlacedText {
  int row;
  int column;
  std::string_view text;
};

// "»" 175 and "«" 174 frame the key names.
constexpr std::array<PlacedText, 15> kKeyHelp = {{
    {4, 58, "To Read"},
    {5, 49, "The Quorvane"},
    {6, 56, "Just Press"},
    {7, 53, "The Indicated Key"},
    {8, 53, "Shown Between The"},
    {9, 53, "Double-Arrows » «"_cp437},
    {10, 48, "»+« Press The Plus Sign Key"_cp437},
    {11, 49, "To Flip To The NEXT Page"},
    {13, 47, "»-« Press The Minus Sign Key"_cp437},
    {14, 46, "To Go Back To The PREVIOUS Page"},
    {16, 46, "»/« Press The Forward Slash Key"_cp437},
    {17, 50, "To Go To The INDEX Page"},
    {18, 45, "You May Use »?« To Get The INDEX"_cp437},
    {20, 44, "To Quit Reading, Press Esc-KEY From"},
    {21, 48, "Any Point.............»Esc«"_cp437},
}};

}  // namespace

void ShowHelpScreen() {
  ClearViewport();
  DrawHelpGlobe();

  SetTextColour(kYellow);
  PrintIssueText(IssueRole::kHelpSlogan);
  PrintIssueText(IssueRole::kHelpNotice);

  // A solid white bar three pixels wide between the notice and the key help.
  ResetViewport();
  DrawLine(IntPoint{328, 40}, IntPoint{330, 306}, kWhite, LineKind::kBoxOutline);
  FloodFill(IntPoint{329, 100}, kWhite, kWhite);

  for (const auto& line : kKeyHelp) PrintAt(line.row, line.column, line.text, LineEnd::kYes);

  SetTextColour(kLightRed);
  PrintAt(22, 56, "Press Any Key .....");
}

}  // namespace qv
