#include "apps/desktop/issue_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include "tests/support/scratch_directory.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class IssueFolder : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"current", "installed", "data"}) fs::create_directories(root_ / name);
  }

  void Put(const fs::path& file) { std::ofstream(root_ / file) << "x"; }

  test::ScratchDirectory scratch_{"qv-issue-folder"};
  const fs::path& root_ = scratch_.path();
};

TEST_F(IssueFolder, TheIssueHasTwelveStoryFilesAndThePortrait) {
  const auto names = IssueFileNames();
  ASSERT_EQ(names.size(), 13u);
  EXPECT_EQ(names.front(), "S1");
  EXPECT_EQ(names[11], "S12");
  EXPECT_EQ(names.back(), "PORTRAIT.QVP");
}

TEST_F(IssueFolder, DataFolderFirstThenAFolderWithTheFilesThenTheInstalledIssue) {
  const fs::path current = root_ / "current", installed = root_ / "installed", data = root_ / "data";
  // Started from a menu: the current folder has none of the files.
  EXPECT_EQ(ChooseIssueFolder(std::nullopt, current, installed), current);  // nothing installed either
  Put("installed/S1");
  EXPECT_EQ(ChooseIssueFolder(std::nullopt, current, installed), installed);
  // A folder named like a file does not count: regular files only.
  fs::create_directories(current / "S3");
  EXPECT_EQ(ChooseIssueFolder(std::nullopt, current, installed), installed);
  // Started in a folder of the issue: its files, as always.
  Put("current/PORTRAIT.QVP");
  EXPECT_EQ(ChooseIssueFolder(std::nullopt, current, installed), current);
  EXPECT_EQ(ChooseIssueFolder(data, current, installed), data);
  EXPECT_EQ(ChooseIssueFolder(std::nullopt, current, fs::path{}), current);
}

TEST_F(IssueFolder, TheInstalledIssueLiesBesideTheProgramsFolder) {
  const fs::path program = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(InstalledIssueFolder(), (program.parent_path() / ".." / "share" / "quorvane").lexically_normal());
}

}  // namespace
}  // namespace qv
