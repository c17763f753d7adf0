// The key tours in the window: its real SDL code (under the dummy video driver, keys pushed as
// SDL events) must show, after every step, what the headless backend shows after the same
// keys, and no wait may spin.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "issue_loading.h"
#include "frontends/headless/headless_backend.h"
#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "reader/reader.h"
#include "reader/reader_routines.h"
#include "reader/reader_state.h"
#include "services/machine.h"
#include "services/session.h"
#include "tests/parity/key_tours.h"
#include "tests/window/window_typist.h"

namespace qv::window_test {
namespace {

const std::vector<parity::Tour>& Tours() {
  static const std::vector<parity::Tour> tours = parity::ReadKeyTours(QV_SOURCE_DIR "/tests/parity/key_tours.txt");
  return tours;
}

// Runs the whole reader in a session on `backend` until it ends or its keys are used up;
// returns the screen it ends on.
RgbImage RunToTheEnd(Backend& backend) {
  const Session session(backend);
  try {
    RunReader();
  } catch (const ReaderStop&) {
  }
  return RenderShown(TheDisplay());
}

// The screen after the first `count` keys of a tour in the headless backend.
RgbImage HeadlessScreen(const parity::Tour& tour, std::size_t count) {
  std::vector<KeyPress> keys;
  for (std::size_t i = 0; i < count; ++i) keys.push_back(PressOf(tour.strokes[i]));
  HeadlessBackend backend(std::move(keys));
  return RunToTheEnd(backend);
}

class WindowTour : public testing::TestWithParam<std::size_t> {
 protected:
  // The reader opens its files by name in its current directory.
  void SetUp() override { std::filesystem::current_path(QV_ISSUE_FILES_DIR); }
};

// The window runs the tour on the issue shown now; the headless backend's screens are made after
// `before_headless` (which may change the issue shown).
void ExpectTourAsHeadless(const parity::Tour& tour, void (*before_headless)()) {
  auto window = DummyWindow();
  WindowTypist typist(*window, tour.strokes);
  RunToTheEnd(typist);
  before_headless();
  for (const parity::TourStep& step : tour.steps) {
    const auto shown = typist.screens().find(step.strokes_after);
    ASSERT_NE(shown, typist.screens().end()) << tour.name << ": the window never waited after \"" << step.keys << "\"";
    EXPECT_EQ(parity::Difference(HeadlessScreen(tour, step.strokes_after), shown->second, step.random), "")
        << tour.name << ", \"" << step.keys << "\": " << step.screen;
  }
  // Each wait sleeps until the keys typed a moment later, which come as one batch of events: it
  // wakes for them, never over and over while nothing happens.
  EXPECT_LE(typist.most_wakeups(), 2u) << tour.name;
}

TEST_P(WindowTour, ShowsWhatTheHeadlessBackendShowsAndNeverSpins) {
  ExpectTourAsHeadless(Tours()[GetParam()], [] {});
}

// The built-in issue opened from its issue file shows in the window exactly what the built-in
// issue shows headless.
class WindowTourFromIssueFile : public WindowTour {
 protected:
  void SetUp() override {
    WindowTour::SetUp();
    ASSERT_EQ(issue::OpenIssue(QV_BUILT_IN_ISSUE_FILE), "");
  }
  void TearDown() override { issue::UseBuiltInIssue(); }
};

TEST_P(WindowTourFromIssueFile, ShowsWhatTheBuiltInIssueShowsHeadless) {
  ExpectTourAsHeadless(Tours()[GetParam()], [] { issue::UseBuiltInIssue(); });
}

std::string TourName(const testing::TestParamInfo<std::size_t>& info) {
  std::string name;
  for (const char c : Tours()[info.param].name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(KeyTours, WindowTour, testing::Range<std::size_t>(0, Tours().size()), TourName);
INSTANTIATE_TEST_SUITE_P(KeyTours, WindowTourFromIssueFile, testing::Range<std::size_t>(0, Tours().size()), TourName);

}  // namespace
}  // namespace qv::window_test
