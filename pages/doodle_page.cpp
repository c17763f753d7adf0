// Page 4: the offer of the editor's doodle.
#include "art/doodle.h"
#include "charset/cp437.h"
#include "machine/colours.h"
#include "pages/notice_pages.h"
#include "services/offer.h"
#include "services/key_prompt.h"
#include "services/page_contract.h"
#include "services/print_at.h"
#include "services/screen_services.h"

namespace qv {
namespace {

constexpr int kBodyBackground = kLightBlue;

}  // namespace

void DoodleOfferPage() {
  EnterPage(1, 4);
  // The palette entry is changed before ClearViewport, so the cleared body already shows it.
  SetViewport(0, 40, 639, 306, kBodyBackground);
  SetPaletteEntry(kBlack, kEgaPureBlue);
  ClearViewport();

  // Four lines of the offer. Only the last is printed without ending its line. 'D' is the key that
  // takes the offer.
  const OfferAnswer answer = MakeOffer({{{10, 20, "If You Want To Watch The Editor Doodle"},
                                          {11, 35, "Press  D"},
                                          {12, 24, "It Takes A Little Of Your Time"},
                                          {14, 25, "To Skip, Press Any Other Key", LineEnd::kNo}},
                                         std::nullopt, KeyPrompt::kDoodleOffer, 'D', OfferClear::kAlways});
  if (answer == OfferAnswer::kTaken) {
    DrawDoodle();
  } else {
    // Any other key ends here, with the farewell at the row and column of the offer's first line.
    PrintAt(10, 20, "See Ya L8R  --  » + «"_cp437, LineEnd::kYes);
  }
}

}  // namespace qv
