// Output files are replaced whole or not at all; devices and links are never replaced.
#include "screen_files/safe_file_write.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/support/scratch_directory.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Each test gets its own scratch folder; folder_ is a reference bound to scratch_'s path, so
// scratch_ must stay declared before it, since members are initialised in declaration order.
class SafeFileWriteTest : public testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return scratch_.PathOf(name); }
  void Put(const std::string& name, const std::string& bytes) const { scratch_.Write(name, bytes); }
  std::string Content(const std::string& name) const {
    std::ifstream file(PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  // The names in the folder: a temporary file left behind would show here.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename().string());
    return names;
  }
  // lstat rather than stat, so a symbolic link reports its own mode and S_ISLNK can see it, not
  // the mode of the file it points to.
  static mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info.st_mode;
  }

  test::ScratchDirectory scratch_{"qv-safe-write"};
  const fs::path& folder_ = scratch_.path();
};

TEST_F(SafeFileWriteTest, ANewFileTakesTheUsualPermissions) {
  // With umask 022 a file created with mode 0666 comes out as 0644; the umask is restored before
  // any expectation so a failure cannot leave it changed for later tests.
  const mode_t previous = umask(022);
  const WriteOutcome written = WriteFileSafely(PathOf("new.txt"), "fresh");
  umask(previous);
  ASSERT_TRUE(written) << written.error;
  EXPECT_EQ(Content("new.txt"), "fresh");
  EXPECT_EQ(ModeOf(PathOf("new.txt")) & 07777, 0644u);
  EXPECT_EQ(Names(), std::set<std::string>{"new.txt"});
}

TEST_F(SafeFileWriteTest, AnExistingFileIsReplacedKeepingItsPermissions) {
  // The old content is longer than the new, so an exact "new" afterwards shows no tail of the old
  // bytes was left behind.
  Put("old.txt", "a much longer old content");
  ASSERT_EQ(chmod(PathOf("old.txt").c_str(), 0640), 0);
  ASSERT_TRUE(WriteFileSafely(PathOf("old.txt"), "new"));
  EXPECT_EQ(Content("old.txt"), "new");
  EXPECT_EQ(ModeOf(PathOf("old.txt")) & 07777, 0640u);
  EXPECT_EQ(Names(), std::set<std::string>{"old.txt"});
}

TEST_F(SafeFileWriteTest, ALinkStaysALinkAndItsFileIsReplaced) {
  Put("real.txt", "old");
  // The link's target is relative, so it resolves against the scratch folder where real.txt lives.
  fs::create_symlink("real.txt", PathOf("link.txt"));
  ASSERT_TRUE(WriteFileSafely(PathOf("link.txt"), "new"));
  EXPECT_TRUE(S_ISLNK(ModeOf(PathOf("link.txt"))));
  EXPECT_EQ(Content("real.txt"), "new");
  EXPECT_EQ(Names(), (std::set<std::string>{"link.txt", "real.txt"}));
}

TEST_F(SafeFileWriteTest, ALinkToNothingIsRefusedAndKept) {
  fs::create_symlink("nowhere.txt", PathOf("dangling"));
  const WriteOutcome written = WriteFileSafely(PathOf("dangling"), "new");
  EXPECT_FALSE(written);
  // The error is the system's text for the failed call (ENOENT here), and the dangling link itself
  // is neither replaced nor followed into a new file.
  EXPECT_EQ(written.error, "No such file or directory");
  EXPECT_TRUE(S_ISLNK(ModeOf(PathOf("dangling"))));
  EXPECT_EQ(Names(), std::set<std::string>{"dangling"});
}

TEST_F(SafeFileWriteTest, AWriteBeyondTheFileSizeLimitLeavesTheOldFileWhole) {
  Put("old.png", "old picture");
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit small = previous;
  // Only the soft limit is lowered, to 1024 bytes, so writing 4096 bytes goes over it. Going over
  // normally raises SIGXFSZ, whose default action ends the process, so reaching the expectations
  // shows the write came back with EFBIG instead.
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const WriteOutcome written = WriteFileSafely(PathOf("old.png"), std::string(4096, 'x'));
  // Restored before any expectation, so a failing check cannot leave the small limit on the rest
  // of the run.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &previous), 0);
  EXPECT_EQ(written.error, "File too large");  // and the program is still running
  EXPECT_EQ(Content("old.png"), "old picture");
  EXPECT_EQ(Names(), std::set<std::string>{"old.png"});
}

TEST_F(SafeFileWriteTest, AMissingFolderSaysWhereTheFileWouldHaveGone) {
  const WriteOutcome written = WriteFileSafely(PathOf("missing/x.png"), "x");
  // The temporary file goes in the target's folder, and the message names that folder rather than
  // the target.
  EXPECT_EQ(written.error, "cannot make a temporary file in " + PathOf("missing") + ": No such file or directory");
}

TEST_F(SafeFileWriteTest, AFileThisUserMayNotWriteIsNotReplaced) {
  // Root passes permission checks regardless of the mode bits, so the refusal cannot be seen.
  if (geteuid() == 0) GTEST_SKIP() << "every file is writable for root";
  Put("locked.txt", "old");
  ASSERT_EQ(chmod(PathOf("locked.txt").c_str(), 0444), 0);
  EXPECT_EQ(WriteFileSafely(PathOf("locked.txt"), "new").error, "Permission denied");
  EXPECT_EQ(Content("locked.txt"), "old");
}

TEST_F(SafeFileWriteTest, DevicesAreWrittenInPlaceAndNeverRemoved) {
  struct Case {
    const char* path;
    std::string error;
  };
  // /dev/null takes every byte with no error, and /dev/full fails with ENOSPC; both must still be
  // character devices afterwards.
  const Case cases[] = {{"/dev/null", ""}, {"/dev/full", "No space left on device"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(WriteFileSafely(c.path, std::string(100000, 'x')).error, c.error);
    EXPECT_TRUE(S_ISCHR(ModeOf(c.path)));
  }
  // No temporary file was made in the scratch folder for the device writes.
  EXPECT_TRUE(Names().empty());
}

TEST_F(SafeFileWriteTest, AFolderIsNoFile) {
  fs::create_directory(PathOf("folder"));
  EXPECT_EQ(WriteFileSafely(PathOf("folder"), "x").error, "Is a directory");
  // A trailing slash still names the folder and is refused the same way, and nothing is written
  // inside it.
  EXPECT_EQ(WriteFileSafely(PathOf("folder") + "/", "x").error, "Is a directory");
  EXPECT_TRUE(fs::is_empty(PathOf("folder")));
}

TEST_F(SafeFileWriteTest, ANewFileNeverTakesATakenName) {
  EXPECT_TRUE(WriteNewFileSafely(PathOf("shot.png"), "first"));
  EXPECT_EQ(WriteNewFileSafely(PathOf("shot.png"), "second").error, "File exists");
  // A dangling link already takes the name, so the new file is refused even though the link points
  // nowhere, and the link is kept.
  ASSERT_EQ(symlink("nowhere", PathOf("link.png").c_str()), 0);  // a dangling link is taken too
  EXPECT_EQ(WriteNewFileSafely(PathOf("link.png"), "x").error, "File exists");
  EXPECT_EQ(Content("shot.png"), "first");
  EXPECT_EQ(Names(), (std::set<std::string>{"shot.png", "link.png"}));
}

}  // namespace
}  // namespace qv
