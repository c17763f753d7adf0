// quorvane-album where things go wrong: every failure ends in one line and exit code 1, and an
// issue whose files cannot be read makes no album at all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/program_run.h"
#include "tests/support/scratch_directory.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

using AlbumRun = test::ProgramRun;

// Standard output and error both end up in the run's output; `before` runs first in the same
// shell ("ulimit -v 8192;").
AlbumRun RunAlbum(const std::string& arguments, const std::string& before = "") {
  return test::RunInShell(before + " '" QV_ALBUM_PROGRAM "' " + arguments + " 2>&1");
}

// A copy of the issue's folder with one of its files taken away or replaced.
struct DamagedIssue {
  const char* name;
  const char* file;            // the file damaged
  const char* replaced_by;     // "missing", "folder", "unreadable" (a regular file reads fail on)
  const char* expected_error;  // what the line says of it
};

class AlbumOfADamagedIssue : public testing::TestWithParam<DamagedIssue> {};

TEST_P(AlbumOfADamagedIssue, EndsInOneLineNamingTheFileAndMakesNoAlbum) {
  const DamagedIssue& damage = GetParam();
  const test::ScratchDirectory scratch("qv-album-faults");
  const fs::path issue = scratch.path() / "issue";
  fs::create_directory(issue);
  for (const auto& entry : fs::directory_iterator(QV_ISSUE_FILES_DIR)) {
    if (entry.is_regular_file()) fs::copy_file(entry.path(), issue / entry.path().filename());
  }
  const fs::path file = issue / damage.file;
  fs::remove(file);
  if (std::string(damage.replaced_by) == "folder") fs::create_directory(file);
  // Reading /proc/self/mem from its start fails with EIO: a regular file the kernel cannot read.
  if (std::string(damage.replaced_by) == "unreadable") fs::create_symlink("/proc/self/mem", file);
  const fs::path out = scratch.path() / "album";

  const AlbumRun run = RunAlbum("--data '" + issue.string() + "' '" + out.string() + "'");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.output, "quorvane-album: the issue in " + issue.string() + " cannot be read: " + damage.file + ": " +
                            damage.expected_error + "\n");
  EXPECT_FALSE(fs::exists(out));
}

INSTANTIATE_TEST_SUITE_P(
    Files, AlbumOfADamagedIssue,
    testing::Values(DamagedIssue{"FirstStoryFileMissing", "S1", "missing", "No such file or directory"},
                    DamagedIssue{"LastStoryFileMissing", "S12", "missing", "No such file or directory"},
                    DamagedIssue{"PortraitIsAFolder", "PORTRAIT.QVP", "folder", "not a regular file"},
                    DamagedIssue{"StoryFileTheDiskCannotRead", "S5", "unreadable", "Input/output error"}),
    [](const testing::TestParamInfo<DamagedIssue>& info) { return info.param.name; });

// An issue named with --issue is opened whole first: an incomplete one makes no album, and the
// line names what is missing in the issue check's words.
TEST(AlbumFaults, AnIncompleteIssueMakesNoAlbum) {
  const test::ScratchDirectory scratch("qv-album-faults");
  const fs::path issue = scratch.path() / "1995-01-16";
  fs::copy(QV_SOURCE_DIR "/issues/1995-01-16", issue, fs::copy_options::recursive);
  fs::remove(issue / "text" / "survey.txt");
  const fs::path out = scratch.path() / "album";
  const AlbumRun run = RunAlbum("--issue '" + issue.string() + "' '" + out.string() + "'");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.output, "quorvane-album: " + issue.string() +
                            "/text/survey.txt:1:1: the file is missing or cannot be read \u2014 every issue has the text "
                            "of the survey over the flag here\n");
  EXPECT_FALSE(fs::exists(out));
}

TEST(AlbumFaults, AFolderWithoutTheIssueMakesNoAlbum) {
  const test::ScratchDirectory scratch("qv-album-faults");
  const AlbumRun run = RunAlbum("--data '" + scratch.path().string() + "' '" + (scratch.path() / "album").string() + "'");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_THAT(run.output, testing::MatchesRegex("quorvane-album: the issue in [^\n]* cannot be read: S1: No such "
                                                "file or directory\n"));
}

TEST(AlbumFaults, RunningOutOfMemoryAnywhereEndsInOneLine) {
  if (test::BuiltWithAddressSanitizer()) GTEST_SKIP() << "AddressSanitizer needs more address space than any limit here";
  // Memory may run out in the reader, in a picture or in a page.
  const test::ScratchDirectory scratch("qv-album-faults");
  const std::string arguments = "--data '" QV_ISSUE_FILES_DIR "' '" + (scratch.path() / "album").string() + "'";
  test::ExpectRunningOutOfMemoryEndsInOneLine(
      [&](int kib, bool bad_option) {
        return RunAlbum(bad_option ? "--frob" : arguments, "ulimit -v " + std::to_string(kib) + ";");
      },
      1024, "quorvane-album: [^\n]*memory\n");
}

}  // namespace
}  // namespace qv
