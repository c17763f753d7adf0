// The offer screen the doodle and both puzzles open with: a few lines, one key, and the body
// cleared for what comes next.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "services/key_prompt.h"
#include "services/screen_services.h"

namespace qv {

struct OfferLine {
  int row;
  int column;
  std::string_view text;  // code page 437
  LineEnd line_end = LineEnd::kYes;
};

enum class OfferAnswer : std::uint8_t { kTaken, kSkipped };

// When the offer's lines are cleared from the viewport: a skipped puzzle can leave them standing
// under what its page prints next.
enum class OfferClear : std::uint8_t { kAlways, kWhenTaken };

struct Offer {
  std::initializer_list<OfferLine> lines;
  std::optional<TextPosition> cursor;  // where the cursor waits; after the last line when unset
  KeyPrompt prompt;                    // the keys the wait asks for
  Key letter;                          // the upper-case letter that takes the offer
  OfferClear clear;
};

// Prints the lines, waits for one key and clears the viewport as `offer.clear` says. Any key but
// the letter (in either case) skips; a two-character key leaves its second character for the
// next wait.
OfferAnswer MakeOffer(const Offer& offer);

}  // namespace qv
