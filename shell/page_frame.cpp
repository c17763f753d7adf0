// The page frame drawn once at start-up, and the section and page numbers every page shows.
#include "art/emblem.h"
#include "platform/colours.h"
#include "shell/issue_text.h"
#include "shell/machine.h"
#include "shell/print_at.h"
#include "shell/reader_state.h"

namespace qv {
namespace {

// Code page 437: "»" 175 and "«" 174 frame every key name.
constexpr std::string_view kSectionHint = " \xAF/\xAE or \xAF?\xAE To Change Section";
constexpr std::string_view kQuitHint = " \xAF" "Esc\xAE To Quit ";
constexpr std::string_view kPrevHint = " \xAF-\xAE PrevPage ";
constexpr std::string_view kNextHint = " \xAF+\xAE NextPage ";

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
  const auto& title = IssueLines("frame_title");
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
  SetPaletteEntry(0, 9);

  // The bands' words are the frame's, not the page's: the screen's text leaves them out.
  Display& display = TheDisplay();
  for (int row = 1; row <= GeometryOf(Screen::kEga350).rows; ++row) {
    display.frame_rows[row - 1] = row < kBodyFirstRow || row > kBodyLastRow;
  }
}

void ShowPageNumbers() {
  SetTextColour(kYellow);
  if (SetTextCursor(23, 12) == Outcome::kOk) PrintNumberField(State().currentSection, 2);
  if (SetTextCursor(23, 76) == Outcome::kOk) PrintNumberField(State().currentPage, 2);
  SetViewport(0, 40, 639, 306);
  ClearViewport();
}

}  // namespace qv
