// Every screen of the reader drawn headless, each as a multiple of a memset of the reading
// screen (the counter "x_memset"): the title, the help screen, the index, each kind of page,
// the doodle and both puzzles, with the issue's own files.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "art/doodle.h"
#include "art/title.h"
#include "bench/floor_yardstick.h"
#include "bench/memset_yardstick.h"
#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "pages/article_page.h"
#include "pages/notice_pages.h"
#include "puzzles/crossword/crossword_page.h"
#include "puzzles/numbergrid/number_grid.h"
#include "reader/reader.h"
#include "reader/reader_routines.h"
#include "reader/reader_state.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "services/session.h"

namespace {

// A backend that never waits: every wait for a key presses the next key of a cycle, so a page
// that asks for keys can be drawn again and again. The clock stands still, as headless.
class CyclingKeys final : public qv::Backend {
 public:
  explicit CyclingKeys(std::string keys) : keys_(std::move(keys)) {}
  void Step(const qv::Display&, qv::Keyboard&) override {}
  void WaitForKey(const qv::Display&, qv::Keyboard& keyboard) override { Press(keyboard); }
  void Poll(const qv::Display&, qv::Keyboard& keyboard) override { Press(keyboard); }
  void WaitWhilePaused(const qv::Display&, qv::Keyboard& keyboard) override {
    keyboard.Press(qv::KeyPress::Pause());  // pressed again: the reader goes on
  }
  void PaceDrawing(const qv::Display&, qv::Keyboard&, int) override {}
  void Bell() override {}
  double SecondsSinceMidnight() override { return 12 * 3600.0; }
  void ShowFinalScreen(const qv::Display&) override {}

 private:
  void Press(qv::Keyboard& keyboard) {
    if (keys_.empty()) std::abort();  // a screen waited for a key it was not meant to read
    keyboard.Press(qv::KeyPress::Character(static_cast<std::uint8_t>(keys_[next_])));
    next_ = (next_ + 1) % keys_.size();
  }

  std::string keys_;
  std::size_t next_ = 0;
};

// The reading screen with its frame, in the issue's directory, in the attached session.
void ShowReadingScreen() {
  static const bool entered = chdir(QV_ISSUE_DIR) == 0;
  if (!entered) std::abort();
  qv::SetScreenMode(qv::Screen::kEga350);
  qv::SetPaletteEntry(0, 9);
  qv::DrawPageFrame();
  qv::State().indexSeen = 1;  // the index returns to the reading loop, as on later visits
}

template <class Draw>
void BenchScreen(benchmark::State& state, std::string keys, Draw draw) {
  CyclingKeys backend(std::move(keys));
  const qv::Session session(backend);
  ShowReadingScreen();
  qv::bench::MeasureAgainstMemset(state, draw);
}

void BM_Screen_Title(benchmark::State& state) {
  BenchScreen(state, "", [] { qv::DrawTitleSequence(); });
}
void BM_Screen_Help(benchmark::State& state) {
  BenchScreen(state, "", [] { qv::ShowHelpScreen(); });
}
void BM_Screen_Index(benchmark::State& state) {
  BenchScreen(state, "D", [] { qv::ShowIndexPage(); });
}
void BM_Screen_Editorial(benchmark::State& state) {
  BenchScreen(state, "", [] { qv::EditorialPage(); });
}
void BM_Screen_Survey(benchmark::State& state) {
  BenchScreen(state, "", [] { qv::SurveyPage(); });
}
void BM_Screen_Preview(benchmark::State& state) {
  BenchScreen(state, "", [] { qv::PreviewPage(); });
}
// The offer, then the doodle itself.
void BM_Screen_Doodle(benchmark::State& state) {
  BenchScreen(state, "D", [] { qv::DoodleOfferPage(); });
}
void BM_Screen_Letter(benchmark::State& state) {
  BenchScreen(state, "", [] { qv::LetterPage(); });
}
// The offer, the grid played and left at once, then the puzzle's advertisement.
void BM_Screen_NumberGrid(benchmark::State& state) {
  BenchScreen(state, "PQ", [] { qv::NumberGridPage(); });
}
// The offer, the board played and left at once, then the crossword's advertisement.
void BM_Screen_Crossword(benchmark::State& state) {
  BenchScreen(state, "P0", [] { qv::CrosswordPage(); });
}
void BM_Screen_Article(benchmark::State& state) {
  BenchScreen(state, "", [] { qv::ArticlePage(qv::ArticlePageRowFor(8)); });
}

// The editorial against its pixel floor (the counter "x_pixel_floor"): the least work that gives
// its pixels, a copy of its finished picture, kept from one real run, into the framebuffer.
void BM_Editorial_AgainstPixelFloor(benchmark::State& state) {
  CyclingKeys backend("");
  const qv::Session session(backend);
  ShowReadingScreen();
  qv::EditorialPage();
  const std::vector<std::uint8_t> finished = qv::TheDisplay().pixels;
  qv::bench::MeasureAgainstFloor(
      state, "x_pixel_floor",
      [&] { std::memcpy(qv::TheDisplay().pixels.data(), finished.data(), finished.size()); },
      [] { qv::EditorialPage(); });
  if (qv::TheDisplay().pixels != finished) std::abort();  // the page drew other pixels
}

BENCHMARK(BM_Screen_Title);
BENCHMARK(BM_Screen_Help);
BENCHMARK(BM_Screen_Index);
BENCHMARK(BM_Screen_Editorial);
BENCHMARK(BM_Screen_Survey);
BENCHMARK(BM_Screen_Preview);
BENCHMARK(BM_Screen_Doodle);
BENCHMARK(BM_Screen_Letter);
BENCHMARK(BM_Screen_NumberGrid);
BENCHMARK(BM_Screen_Crossword);
BENCHMARK(BM_Screen_Article);
BENCHMARK(BM_Editorial_AgainstPixelFloor);

}  // namespace
