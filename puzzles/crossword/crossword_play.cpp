#include "puzzles/crossword/crossword_play.h"

#include <string>
#include <string_view>
#include <utility>

#include "charset/cp437.h"
#include "machine/colours.h"
#include "pages/article_page.h"
#include "puzzles/crossword/crossword_board.h"
#include "puzzles/crossword/crossword_data.h"
#include "puzzles/crossword/crossword_page.h"
#include "services/issue_text.h"
#include "services/key_prompt.h"
#include "services/offer.h"
#include "services/print_at.h"
#include "services/page_contract.h"
#include "services/screen_services.h"
#include "services/text_places.h"

namespace qv {
namespace {

void EmptyEntry() {
  CrosswordState& state = Crossword();
  state.entry.clear();
  state.entryCount = 0;
}

void AddLetter(Key key) {
  CrosswordState& state = Crossword();
  const int length = state.currentClue.length(ActiveDirection().value_or(ClueDirection::kDown));
  // A letter beyond the word's length is neither stored nor shown nor counted.
  if (static_cast<int>(state.entry.size()) >= length) return;
  state.entry += static_cast<char>(ToUpperKey(key));
  ++state.entryCount;
  PrintText(std::string(1, static_cast<char>(key)));  // as typed
}

void TakeBackLetter(TextPosition noted) {
  CrosswordState& state = Crossword();
  if (state.entry.empty()) return;
  state.entry.pop_back();
  --state.entryCount;
  PrintAt(noted.row, noted.column - 1, "■"_cp437);
  SetTextCursor(noted.row, noted.column - 1);
}

void AcceptEntry() {
  if (const auto direction = ActiveDirection()) {
    SelectClue(*direction);
    WriteEntry(*direction);
  }
  EmptyEntry();
  SetTextCursor(kAnswerRow, kAnswerColumn);
}

void ExchangeDirections() {
  CrosswordState& state = Crossword();
  std::swap(state.acrossActive, state.downActive);
  PrintBlanksAt(kAnswerRow, kPanelColumn, 35);
  ShowDirectionHeader();
}

void ActOnKey(Key key, TextPosition noted) {
  CrosswordState& state = Crossword();
  const Key upper = ToUpperKey(key);
  if (key == '/' || key == '?') {
    ShowSolution();
    EmptyEntry();
  } else if (key == '+') {
    NextClue();
    EmptyEntry();
  } else if (key == '-') {
    PreviousClue();
    EmptyEntry();
  } else if (key == '}' || key == ']') {
    ExchangeDirections();
    EmptyEntry();
  } else if (key == '0') {
    state.acrossActive = 0;
    state.downActive = 0;
    state.playEnded = 1;
  } else if (key == kBackspaceKey || key == kDeleteKey) {
    TakeBackLetter(noted);
  } else if (upper >= 'A' && upper <= 'Z') {
    AddLetter(key);
  } else if (key == kEnterKey) {
    AcceptEntry();
  }
  // Any other key, Esc and the 0 before a scan code included, does nothing.
}

// The clue `step` places on in the active direction, wrapping at either end of its table.
void StepClue(int step) {
  const auto direction = ActiveDirection();
  if (!direction) return;
  const auto count = static_cast<int>(CluesOf(*direction).size());
  std::int16_t& index = Crossword().index(*direction);
  index = static_cast<std::int16_t>(index + step);
  if (step > 0 && index > count) index = 1;
  if (step < 0 && index < 1) index = static_cast<std::int16_t>(count);
  SelectClue(*direction);
  ShowClue(*direction);
}

// The page's own advertisement beside the shaded panel of the article pages.
void ShowCrosswordAdvertisement() {
  SetTextColour(kWhite);
  const std::string shading(40, U'░'_cp437);
  for (int row = 4; row <= 20; ++row) PrintAt(row, 1, shading);
  SetTextColour(kYellow);
  // Every place is written: a line the issue leaves out covers the shading with blanks.
  constexpr TextPlace kAd = *TextPlaceOf("crossword_ad");
  for (std::size_t i = 0; i < kAd.lines.size(); ++i) {
    const LinePlace& place = kAd.lines[i];
    PrintAt(place.row, place.column, SetInPlace(IssueLine(IssueRole::kCrosswordAd, i), kAd.setting, place.width),
            LineEnd::kYes);
  }
  SetTextColour(kRed);
  PrintAt(21, 27, "» + « Or » - « To Continue"_cp437, LineEnd::kYes);
  SetTextColour(kYellow);
  DrawAdPanel();
}

// Empties the clue texts when the page finishes, however it finishes.
class ClueTextsClearer {
 public:
  ClueTextsClearer() = default;
  ClueTextsClearer(const ClueTextsClearer&) = delete;
  ClueTextsClearer& operator=(const ClueTextsClearer&) = delete;
  ~ClueTextsClearer() { ClearClueTexts(); }
};

}  // namespace

void NextClue() { StepClue(+1); }
void PreviousClue() { StepClue(-1); }

void PlayCrossword() {
  const KeyPromptScope crossword_keys(KeyPrompt::kCrossword);
  CrosswordState& state = Crossword();
  DrawCrosswordBoard();
  state.acrossActive = 1;
  state.downActive = 0;
  DrawCrosswordPanel();
  state.acrossIndex = 1;
  state.downIndex = 0;
  SelectClue(ClueDirection::kAcross);
  ShowClue(ClueDirection::kAcross);
  EmptyEntry();
  SetTextCursor(kAnswerRow, kAnswerColumn);
  // The loop's own exit signal, set by "0" and cleared on the way out, so the reader's state is
  // never touched and the reader itself goes on.
  state.playEnded = 0;
  while (state.playEnded != 1) {
    const TextPosition noted = GetTextCursor();
    ActOnKey(ReadKey(), noted);
  }
  state.playEnded = 0;
}

void CrosswordPage() {
  ClueTextsClearer clear_clue_texts;
  EnterPage(2, 7);
  const OfferAnswer answer = MakeOffer({{{10, 10, "An ON SCREEN Crossword Puzzle is next...."},
                                          {11, 10, "If You Want To Solve It, Press »P«"_cp437},
                                          {12, 10, "Any Other Key to Skip"}},
                                         TextPosition{13, 10}, KeyPrompt::kCrosswordOffer, 'P',
                                         OfferClear::kAlways});
  if (answer == OfferAnswer::kTaken) {
    LoadClueTexts();
    PlayCrossword();
    ClearViewport();
  }
  ShowCrosswordAdvertisement();
}

}  // namespace qv
