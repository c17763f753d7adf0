// The closing screen in text mode: shading, an empty box, the contact block and closing lines.
#include <string>

#include "charset/cp437.h"
#include "machine/backend.h"
#include "machine/colours.h"
#include "machine/display.h"
#include "reader/reader_routines.h"
#include "services/issue_text.h"
#include "services/machine.h"
#include "services/print_at.h"

namespace qv {
namespace {

constexpr char kShade = U'▓'_cp437;
constexpr char kDoubleBar = U'═'_cp437;
constexpr char kDoubleUpright = U'║'_cp437;

constexpr int kBoxColumn = 20;
constexpr int kBoxInside = 38;

}  // namespace

int ShowClosingScreen() {
  SetScreenMode(Screen::kText);
  SetTextColour(kGreen, kRed);
  const std::string shading(80, kShade);
  for (int row = 1; row <= 24; ++row) PrintAt(row, 1, shading);  // row 25 stays blank

  SetTextColour(kLightGrey, kRed);
  const std::string bar(kBoxInside, kDoubleBar);
  PrintAt(5, kBoxColumn, std::string(" ╔"_cp437) + bar + std::string("╗ "_cp437), LineEnd::kYes);
  const std::string side = std::string(" ") + kDoubleUpright + std::string(kBoxInside, ' ') +
                           kDoubleUpright + " ";
  for (int row = 6; row <= 13; ++row) PrintAt(row, kBoxColumn, side, LineEnd::kYes);
  PrintAt(14, kBoxColumn, std::string(" ╚"_cp437) + bar + std::string("╝ "_cp437));

  // Background 9 shows as 1, blue: the text screen shows only its low three bits.
  SetTextColour(kLightRed, kLightBlue);
  PrintIssueText(IssueRole::kClosingContact);

  SetTextColour(kWhite, kLightBlue);
  const auto closing = IssueLines(IssueRole::kClosingLines);
  if (!closing.empty() && SetTextCursor(16, 10) == Outcome::kOk) {
    // The invitation goes out in two pieces, 38 and 24 characters, then the line end.
    const std::string_view invitation = closing[0];
    PrintText(invitation.substr(0, 38));
    PrintText(invitation.substr(std::min<std::size_t>(38, invitation.size())), LineEnd::kYes);
  }
  PrintIssueLineAt(IssueRole::kClosingLines, 1, 17, 23, LineEnd::kYes);
  PrintIssueLineAt(IssueRole::kClosingLines, 2, 18, 16, LineEnd::kYes);

  SetTextCursor(24, 1);
  TheBackend().ShowFinalScreen(TheDisplay());
  return 0;
}

}  // namespace qv
