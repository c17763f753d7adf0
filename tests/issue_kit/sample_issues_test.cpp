// Every sample issue under issues/ passes the check the build runs, with no warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "check.h"
#include "services/text_places.h"

namespace qv::issue {
namespace {

namespace fs = std::filesystem;

// Only folders count, so files such as `README.md` are skipped. Sorting the YYYY-MM-DD names puts
// the tests in date order.
std::vector<std::string> SampleIssues() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(QV_SOURCE_DIR "/issues")) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class SampleIssue : public testing::TestWithParam<std::string> {};

// Every problem is gathered into one message first, so a failure lists all of them at once. The
// summary must also contain "the issue fits".
TEST_P(SampleIssue, PassesTheCheck) {
  const auto report = CheckIssue(fs::path(QV_SOURCE_DIR "/issues") / GetParam(), "/usr/share/dict/words");
  std::string said;
  for (const auto& problem : report.problems) said += problem.Describe(GetParam()) + "\n";
  EXPECT_TRUE(report.problems.empty()) << said;
  EXPECT_NE(report.summary.find("the issue fits"), std::string::npos);
}

// gtest test names allow only letters, digits and underscores, so each '-' becomes '_'.
INSTANTIATE_TEST_SUITE_P(Issues, SampleIssue, testing::ValuesIn(SampleIssues()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = "issue_" + info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// If the folder scan found nothing, the suite above would have no tests and would pass silently.
TEST(SampleIssues, AreAtLeastTheTwoWeeks) {
  const auto names = SampleIssues();
  EXPECT_NE(std::find(names.begin(), names.end(), "1995-01-09"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "1995-01-16"), names.end());
}

// The editor's guide names every text file the screen shows.
TEST(EditorsGuide, NamesEveryTextFile) {
  // A missing or empty guide stops here with one failure instead of one per text place.
  std::ifstream in(QV_SOURCE_DIR "/issues/README.md");
  const std::string guide{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(guide.empty());
  // Each role must appear in backticks as a path under `text/` with `.txt`.
  for (const auto& place : kTextPlaces) {
    EXPECT_NE(guide.find("`text/" + std::string(place.role) + ".txt`"), std::string::npos) << place.role;
  }
}

}  // namespace
}  // namespace qv::issue
