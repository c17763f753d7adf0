// The help screen: the globe, the advertisers' notice beside and below it, a white bar, and
// the key help on the right.
#include <array>

#include "art/graphics.h"
#include "art/help_globe.h"
#include "platform/colours.h"
#include "platform/cp437.h"
#include "services/print_at.h"
#include "reader/reader_routines.h"

namespace qv {
namespace {

struct Placed {
  int row;
  int column;
};

// The slogan's nine short lines stand right of the globe box.
constexpr std::array<Placed, 9> kSloganPlaces = {{
    {4, 33}, {5, 33}, {6, 32}, {7, 33}, {8, 32}, {9, 33}, {10, 33}, {11, 35}, {12, 32},
}};

// The notice below the globe: lines, price, the quoted line, deadline, where to send.
constexpr std::array<Placed, 10> kNoticePlaces = {{
    {13, 2}, {14, 2}, {15, 2}, {16, 2}, {17, 11}, {18, 2}, {19, 2}, {20, 2}, {21, 2}, {22, 6},
}};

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
  for (std::size_t i = 0; i < kSloganPlaces.size(); ++i) {
    PrintIssueLineAt(IssueRole::kHelpSlogan, i, kSloganPlaces[i].row, kSloganPlaces[i].column,
                     LineEnd::kYes);
  }
  for (std::size_t i = 0; i < kNoticePlaces.size(); ++i) {
    PrintIssueLineAt(IssueRole::kHelpNotice, i, kNoticePlaces[i].row, kNoticePlaces[i].column,
                     LineEnd::kYes);
  }

  // A solid white bar three pixels wide between the notice and the key help.
  ResetViewport();
  DrawLine(IntPoint{328, 40}, IntPoint{330, 306}, kWhite, LineKind::kBoxOutline);
  FloodFill(IntPoint{329, 100}, kWhite, kWhite);

  for (const auto& line : kKeyHelp) PrintAt(line.row, line.column, line.text, LineEnd::kYes);

  SetTextColour(kLightRed);
  PrintAt(22, 56, "Press Any Key .....");
}

}  // namespace qv
