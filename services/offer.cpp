/*
 * Prints each offer line at its place, parks the cursor if one is given, then reads one key and
 * clears the viewport when the offer is taken or the offer says always.
 */
#include "services/offer.h"

#include "services/print_at.h"

namespace qv {

OfferAnswer MakeOffer(const Offer& offer) {
  for (const OfferLine& line : offer.lines) PrintAt(line.row, line.column, line.text, line.line_end);
  if (offer.cursor) SetTextCursor(offer.cursor->row, offer.cursor->column);
  // Only a to z are raised, so a lower-case letter in the offer could never match.
  const OfferAnswer answer = ToUpperKey(ReadKeyFor(offer.prompt)) == offer.letter ? OfferAnswer::kTaken
                                                                                 : OfferAnswer::kSkipped;
  if (answer == OfferAnswer::kTaken || offer.clear == OfferClear::kAlways) ClearViewport();
  return answer;
}

}  // namespace qv
