// Page 3: next week's story in a single-line box, and an announcement under it.
#include <cstddef>
#include <string>

#include "charset/cp437.h"
#include "machine/colours.h"
#include "pages/notice_pages.h"
#include "services/issue_text.h"
#include "services/page_contract.h"
#include "services/print_at.h"
#include "services/screen_services.h"
#include "services/text_places.h"

namespace qv {
namespace {

// The box stands one column left of and one row above its text's place.
constexpr TextPlace kPreviewPlace = *TextPlaceOf("preview_box");
constexpr int kBoxColumn = kPreviewPlace.lines.front().column - 1;
constexpr int kBoxTopRow = kPreviewPlace.lines.front().row - 1;
constexpr std::size_t kBoxInnerWidth = static_cast<std::size_t>(kPreviewPlace.lines.front().width);
constexpr std::size_t kPreviewLines = kPreviewPlace.lines.size();

// Code page 437 single-line box drawing characters.
constexpr char kTopLeft = U'┌'_cp437;
constexpr char kTopRight = U'┐'_cp437;
constexpr char kBottomLeft = U'└'_cp437;
constexpr char kBottomRight = U'┘'_cp437;
constexpr char kHorizontal = U'─'_cp437;
constexpr char kVertical = U'│'_cp437;


}  // namespace

void PreviewPage() {
  EnterPage(1, 3);
  SetTextColour(kYellow);

  const std::string edge(kBoxInnerWidth, kHorizontal);
  int row = kBoxTopRow;
  PrintAt(row++, kBoxColumn, kTopLeft + edge + kTopRight, LineEnd::kYes);
  for (std::size_t i = 0; i < kPreviewLines; ++i) {
    const std::string text = SetInPlace(IssueLine(IssueRole::kPreviewBox, i), kPreviewPlace.setting,
                                        static_cast<int>(kBoxInnerWidth));
    PrintAt(row++, kBoxColumn, kVertical + text + kVertical, LineEnd::kYes);
  }
  PrintAt(row++, kBoxColumn, kBottomLeft + edge + kBottomRight, LineEnd::kYes);
  PrintAt(row, kBoxColumn, IssueLine(IssueRole::kPreviewAnnouncement, 0), LineEnd::kYes);
}

}  // namespace qv
