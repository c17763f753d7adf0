/*
 * EnterPage records the section, page and graphics frame in the session's page state, then
 * ShowPageNumbers prints both numbers in yellow into the status line and clears the page body.
 */
#include "services/page_contract.h"

#include "machine/colours.h"
#include "services/screen_services.h"
#include "services/session.h"

namespace qv {

void ShowPageNumbers() {
  SetTextColour(kYellow);
  // A refused cursor move skips only that number; the viewport is still set and cleared.
  if (SetTextCursor(23, 12) == Outcome::kOk) PrintNumberField(ThePage().currentSection, 2);
  if (SetTextCursor(23, 76) == Outcome::kOk) PrintNumberField(ThePage().currentPage, 2);
  SetViewport(0, 40, 639, 306);
  ClearViewport();
}

void EnterPage(int section, int page) {
  PageState& state = ThePage();
  state.currentSection = static_cast<std::int16_t>(section);
  state.currentPage = static_cast<std::int16_t>(page);
  state.frameStyle = kGraphicsFrame;
  ShowPageNumbers();
}

}  // namespace qv
