// Every screen of the key tours from the sample issues' files: each issue opened from its file
// shows, after every step, exactly what the same issue shows from its folder; and the built-in
// issue's file shows exactly what the built-in issue shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "issue_loading.h"
#include "reader/reader.h"
#include "services/machine.h"
#include "tests/parity/key_tours.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_directory.h"

namespace qv::issue {
namespace {

const std::vector<parity::Tour>& Tours() {
  static const std::vector<parity::Tour> tours = parity::ReadKeyTours(QV_SOURCE_DIR "/tests/parity/key_tours.txt");
  return tours;
}

// The screen after the first `count` keys of a tour, on the issue shown now.
RgbImage ScreenAfter(const parity::Tour& tour, std::size_t count) {
  std::vector<KeyPress> keys;
  for (std::size_t i = 0; i < count; ++i) keys.push_back(PressOf(tour.strokes[i]));
  HeadlessBackend backend(std::move(keys));
  StartReaderSession(backend);
  try {
    RunReader();
  } catch (const ReaderStop&) {
  }
  return RenderShown(TheDisplay());
}

// Each step's screen with `open` run first (it chooses the issue shown).
std::vector<RgbImage> TourScreens(const parity::Tour& tour, const std::function<void()>& open) {
  open();
  std::vector<RgbImage> screens;
  for (const auto& step : tour.steps) screens.push_back(ScreenAfter(tour, step.strokes_after));
  UseBuiltInIssue();
  return screens;
}

void Open(const std::filesystem::path& issue) { ASSERT_EQ(OpenIssue(issue), ""); }

void ExpectSameScreens(const parity::Tour& tour, const std::vector<RgbImage>& expected, const std::vector<RgbImage>& actual) {
  ASSERT_EQ(expected.size(), actual.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(parity::Difference(expected[i], actual[i], tour.steps[i].random), "")
        << tour.name << ", \"" << tour.steps[i].keys << "\": " << tour.steps[i].screen;
  }
}

struct TourOfIssue {
  const char* issue;
  std::size_t tour;
};

class IssueFileTour : public testing::TestWithParam<TourOfIssue> {
 protected:
  void TearDown() override { UseBuiltInIssue(); }
};

TEST_P(IssueFileTour, ShowsWhatItsFolderShows) {
  const auto& tour = Tours()[GetParam().tour];
  const std::filesystem::path folder = std::filesystem::path(QV_SOURCE_DIR "/issues") / GetParam().issue;
  const std::filesystem::path file =
      std::filesystem::path(QV_SAMPLE_ISSUE_FILES_DIR) / ("quorvane-" + std::string(GetParam().issue) + ".qvz");
  ExpectSameScreens(tour, TourScreens(tour, [&] { Open(folder); }), TourScreens(tour, [&] { Open(file); }));
}

std::vector<TourOfIssue> EveryTourOfEveryIssue() {
  std::vector<TourOfIssue> cases;
  for (const char* issue : {"1995-01-09", "1995-01-16"}) {
    for (std::size_t tour = 0; tour < Tours().size(); ++tour) cases.push_back({issue, tour});
  }
  return cases;
}

std::string TourName(std::size_t tour) {
  std::string name;
  for (const char c : Tours()[tour].name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(KeyTours, IssueFileTour, testing::ValuesIn(EveryTourOfEveryIssue()),
                         [](const testing::TestParamInfo<TourOfIssue>& info) {
                           std::string issue = info.param.issue;
                           std::replace(issue.begin(), issue.end(), '-', '_');
                           return "Issue_" + issue + "_" + TourName(info.param.tour);
                         });

class BuiltInIssueFileTour : public testing::TestWithParam<std::size_t> {
 protected:
  // The built-in issue reads its story pages and portrait in the current directory.
  void SetUp() override { std::filesystem::current_path(QV_ISSUE_FILES_DIR); }
  void TearDown() override { UseBuiltInIssue(); }
};

TEST_P(BuiltInIssueFileTour, ShowsExactlyWhatTheBuiltInIssueShows) {
  const auto& tour = Tours()[GetParam()];
  ExpectSameScreens(tour, TourScreens(tour, [] {}), TourScreens(tour, [] { Open(QV_BUILT_IN_ISSUE_FILE); }));
}

INSTANTIATE_TEST_SUITE_P(KeyTours, BuiltInIssueFileTour, testing::Range<std::size_t>(0, Tours().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) { return TourName(info.param); });

// The snapshot tool opens an issue file from its command line, and says plainly when it cannot.
TEST(ShotIssueOption, OpensTheIssueFileOrSaysWhyNot) {
  const test::ScratchDirectory scratch("qv-shot-issue");
  const std::string file = QV_SAMPLE_ISSUE_FILES_DIR "/quorvane-1995-01-16.qvz";
  const auto shown = test::RunInShell(std::string("cd ") + scratch.path().string() + " && " QV_SHOT_PROGRAM " --issue " +
                                      file + " --keys xy --cells cells.txt --state 2>&1");
  EXPECT_EQ(shown.exit_code, 0) << shown.output;
  EXPECT_EQ(shown.output, "waiting\nmode=ega350 page=0 section=0\n");
  std::ifstream cells(scratch.PathOf("cells.txt"));
  const std::string text((std::istreambuf_iterator<char>(cells)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("January 16, 1995"), std::string::npos) << text;

  scratch.Write("broken.qvz", "not a zip");
  const auto refused = test::RunInShell(QV_SHOT_PROGRAM " --issue " + scratch.PathOf("broken.qvz") + " --keys x 2>&1");
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.output,
            "quorvane-shot: " + scratch.PathOf("broken.qvz") + ": this is not an issue file (not a zip archive)\n");
}

// The album of an issue file: the issue's own pages, by its own date.
TEST(AlbumIssueOption, MakesTheAlbumOfTheIssueFile) {
  const test::ScratchDirectory scratch("qv-album-issue");
  const std::string out = scratch.PathOf("album");
  const auto made = test::RunInShell(QV_ALBUM_PROGRAM " --issue " QV_SAMPLE_ISSUE_FILES_DIR "/quorvane-1995-01-16.qvz " + out +
                                     " 2>&1");
  ASSERT_EQ(made.exit_code, 0) << made.output;
  std::ifstream index(out + "/index.html");
  const std::string html((std::istreambuf_iterator<char>(index)), std::istreambuf_iterator<char>());
  EXPECT_NE(html.find("January 16, 1995"), std::string::npos);
  EXPECT_EQ(html.find("January 9, 1995"), std::string::npos);
}

}  // namespace
}  // namespace qv::issue
