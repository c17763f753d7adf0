// Page 6: the offer of the KalkoPUZZLE, the game on request, then its advertisement.
#include <array>

#include "charset/cp437.h"
#include "machine/colours.h"
#include "puzzles/numbergrid/grid_routines.h"
#include "puzzles/numbergrid/number_grid.h"
#include "services/issue_text.h"
#include "services/key_prompt.h"
#include "services/page_contract.h"
#include "services/print_at.h"

namespace qv {

void NumberGridPage() {
  EnterPage(2, 6);

  SetTextColour(kYellow);
  PrintAt(10, 9, "The next screen is a Crossnumber math puzzle, much like a", LineEnd::kYes);
  PrintAt(11, 9, "Crossword puzzle. Instead of words, numbers from 1 to 9", LineEnd::kYes);
  PrintAt(12, 9, "are to be found. There are no Zeros.", LineEnd::kYes);
  PrintAt(14, 18, "Please Press  »P«  To Play"_cp437, LineEnd::kYes);
  PrintAt(15, 31, "OR", LineEnd::kYes);
  PrintAt(16, 20, " Any Other Key To Skip", LineEnd::kYes);

  // Any other key only skips the game; a two-character key leaves its second character
  // for the reading loop.
  SetTextCursor(16, 60);
  if (ToUpperKey(ReadKeyFor(KeyPrompt::kNumberGridOffer)) == 'P') {
    ClearViewport();
    PlayNumberGrid();
    ClearViewport();
    PrintIssueText(IssueRole::kNumbergridAd);
  }
  PrintAt(20, 35, "» + « For Next Page"_cp437, LineEnd::kYes);
}

}  // namespace qv
