// Page 6: the offer of the KalkoPUZZLE, the game on request, then its advertisement.
#include <array>

#include "charset/cp437.h"
#include "machine/colours.h"
#include "puzzles/numbergrid/grid_routines.h"
#include "puzzles/numbergrid/number_grid.h"
#include "services/issue_text.h"
#include "services/offer.h"
#include "services/print_at.h"
#include "services/key_prompt.h"
#include "services/page_contract.h"

namespace qv {

void NumberGridPage() {
  EnterPage(2, 6);

  SetTextColour(kYellow);
  // Any other key only skips the game, and the offer stays above the page's last line; a
  // two-character key leaves its second character for the reading loop.
  const OfferAnswer answer = MakeOffer({{{10, 9, "The next screen is a Crossnumber math puzzle, much like a"},
                                          {11, 9, "Crossword puzzle. Instead of words, numbers from 1 to 9"},
                                          {12, 9, "are to be found. There are no Zeros."},
                                          {14, 18, "Please Press  »P«  To Play"_cp437},
                                          {15, 31, "OR"},
                                          {16, 20, " Any Other Key To Skip"}},
                                         TextPosition{16, 60}, KeyPrompt::kNumberGridOffer, 'P',
                                         OfferClear::kWhenTaken});
  if (answer == OfferAnswer::kTaken) {
    PlayNumberGrid();
    ClearViewport();
    PrintIssueText(IssueRole::kNumbergridAd);
  }
  PrintAt(20, 35, "» + « For Next Page"_cp437, LineEnd::kYes);
}

}  // namespace qv
