// Page 5: a reader's letter beside the comments panel.
#include <cstddef>

#include "art/comments_panel.h"
#include "machine/colours.h"
#include "pages/notice_pages.h"
#include "services/issue_text.h"
#include "services/page_contract.h"
#include "services/screen_services.h"
#include "services/text_places.h"

namespace qv {

void LetterPage() {
  EnterPage(1, 5);
  SetTextColour(kLightRed);  // the panel's heading and request are light red
  DrawCommentsCircles();

  // Every place is written, so the submission line always stands at the same row.
  constexpr std::size_t kLetterLines = TextPlaceOf("letter")->lines.size();
  SetTextCursor(4, 1);
  SetTextColour(kYellow);
  for (std::size_t i = 0; i < kLetterLines; ++i) {
    PrintText(IssueLine(IssueRole::kLetter, i), LineEnd::kYes);
  }
  PrintText("", LineEnd::kYes);
  SetTextColour(kRed);
  PrintText(IssueLine(IssueRole::kLetterSubmission, 0), LineEnd::kYes);
  SetTextColour(kYellow);
}

}  // namespace qv
