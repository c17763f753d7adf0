// The page frame drawn once at start-up; the numbers in it are the page contract's ShowPageNumbers.
#include "art/emblem.h"
#include "charset/cp437.h"
#include "machine/colours.h"
#include "machine/display.h"
#include "reader/reader_routines.h"
#include "services/issue_text.h"
#include "services/machine.h"
#include "services/print_at.h"

namespace qv {
namespace {

// Code page 437: "»" 175 and "«" 174 frame every key name.
constexpr std::string_view kSectionHint = " »/« or »?« To Change Section"_cp437;
constexpr std::string_view kQuitHint = " »Esc« To Quit "_cp437;
constexpr std::string_view kPrevHint = " »-« PrevPage "_cp437;
constexpr std::string_view kNextHint = " »+« NextPage "_cp437;

// The text rows of the page body; the header band is above it, the status band below.
constexpr int kBodyFirstRow = 4;
constexpr int kBodyLastRow = 22;

}  // namespace

void DrawPageFrame() {
  // At start-up the reading screen is already shown, so this keeps the blue background.
  SetScreenMode(Screen::kEga350);
  SetViewport(121, 0, 639, 39, kWhite);   // header band
  SetViewport(0, 307, 639, 349, kLightMagenta);  // status band
  SetTextColour(kYellow);

  // The title line: its first 52 characters, then directly after them the volume and issue
  // with a line end; 62 characters from column 18.
  const auto title = IssueLines(IssueRole::kFrameTitle);
  if (SetTextCursor(2, 18) == Outcome::kOk) {
    if (!title.empty()) PrintText(title[0]);
    if (title.size() > 1) PrintText(title[1], LineEnd::kYes);
  }
  PrintAt(23, 2, " SECTION: ");
  PrintAt(23, 69, " PAGE: ");
  PrintAt(24, 2, kSectionHint);
  PrintAt(24, 35, kQuitHint);
  PrintAt(24, 53, kPrevHint);
  PrintAt(24, 67, kNextHint);

  SetViewport(0, 0, 120, 39, kWhite);  // emblem box
  DrawFrameEmblem();
  SetViewport(0, 40, 639, 306);  // page body
  ClearViewport();
  SetPaletteEntry(kBlack, kEgaPureBlue);

  // The bands' words are the frame's, not the page's: the screen's text leaves them out.
  Display& display = TheDisplay();
  for (int row = 1; row <= GeometryOf(Screen::kEga350).rows; ++row) {
    display.frame_rows[row - 1] = row < kBodyFirstRow || row > kBodyLastRow;
  }
}

}  // namespace qv
