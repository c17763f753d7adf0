// Page 1: the editorial beside the picture.
#include <cstddef>

#include "machine/colours.h"
#include "pages/notice_pages.h"
#include "pages/qvp_picture.h"
#include "services/issue_text.h"
#include "services/page_contract.h"
#include "services/print_at.h"
#include "services/screen_services.h"
#include "services/text_places.h"

namespace qv {

void EditorialPage() {
  EnterPage(1, 1);
  // First the picture, so the text printed afterwards covers it where the two meet.
  DrawQvpPicture();

  SetTextColour(kLightMagenta);
  PrintAt(4, 2, "EDITORIAL: ");

  // Every place is written, a line the issue leaves out as an empty line.
  constexpr std::size_t kEditorialLines = TextPlaceOf("editorial")->lines.size();
  SetTextColour(kYellow);
  SetTextCursor(5, 1);
  for (std::size_t i = 0; i < kEditorialLines; ++i) {
    PrintText(IssueLine(IssueRole::kEditorial, i), LineEnd::kYes);
  }
}

}  // namespace qv
