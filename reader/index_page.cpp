// The index: a page outside the numbering with four entries to jump to, or Esc to quit.
#include <array>
#include <string>

#include "art/index_book.h"
#include "machine/colours.h"
#include "reader/reader_routines.h"
#include "reader/reader_state.h"
#include "services/issue_text.h"
#include "services/print_at.h"
#include "services/text_places.h"

namespace qv {
namespace {

struct IndexEntry {
  Key letter;
  std::int16_t page;
  std::string_view cell;
  std::string_view label;  // 35 characters; the story's entry is named by the issue
};

constexpr int kLabelWidth = 35;

constexpr std::array<IndexEntry, 4> kIndexEntries = {{
    {'A', 1, " A ", "- Editorial                        "},
    {'B', 6, " B ", "- Crossnumber Puzzle (On Screen)   "},
    {'C', 7, " C ", "- On Screen Crossword Puzzle       "},
    {'D', 8, " D ", ""},
}};

const IndexEntry* EntryFor(Key key) {
  for (const auto& entry : kIndexEntries) {
    if (entry.letter == key) return &entry;
  }
  return nullptr;
}

}  // namespace

void ShowIndexPage() {
  ReaderState& state = State();
  PageState& page = ThePage();
  SetViewport(0, 40, 639, 306);
  ClearViewport();
  page.currentPage = 0;
  page.currentSection = 0;
  page.frameStyle = kGraphicsFrame;
  ShowPageNumbers();
  DrawIndexBook();
  SetPaletteEntry(kBlack, kEgaPureBlue);

  SetTextColour(kLightMagenta);
  PrintAt(7, 6, " I N D E X ", LineEnd::kYes);
  SetTextColour(kBrown);
  PrintAt(7, 40, " Please Choose a            ", LineEnd::kYes);
  PrintAt(8, 40, " Highlighted Section-Letter ", LineEnd::kYes);
  int row = 10;
  for (const auto& entry : kIndexEntries) {
    SetTextColour(kBrown);
    PrintAt(row++, 40, entry.cell);
    SetTextColour(kWhite);
    const std::string story_label = "- " + std::string(IssueFact(Fact::kStoryTitle)) + " (Short Story)";
    PrintText(entry.label.empty() ? SetInPlace(story_label, Setting::kPadded, kLabelWidth) : std::string(entry.label),
              LineEnd::kYes);
  }
  // Entry D's rating, in the entries' white, centred under it.
  PrintIssueText(IssueRole::kIndexStoryRating);
  PrintAt(20, 40, " Your Choice: ");

  // Only A to D (any case; F7 to F10 arrive as 0 and then "A" to "D") or Esc leave the index.
  const IndexEntry* chosen = nullptr;
  Key key = 0;
  do {
    key = ToUpperKey(ReadKey());
    chosen = EntryFor(key);
  } while (chosen == nullptr && key != kEscapeKey);

  if (chosen != nullptr) {
    page.currentPage = chosen->page;
  } else {
    state.quitRequested = 1;
  }
  if (state.quitRequested == 0 && state.indexSeen == 0) DispatchPage();
  state.indexSeen = 1;
}

}  // namespace qv
