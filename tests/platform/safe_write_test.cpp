/*
 * Checks WriteFileSafely. A second write replaces the file, and Replace::kNo keeps an existing
 * file and sets errno to EEXIST. A failure reports the system's reason and leaves nothing behind.
 * Each test gets its own empty folder, and FileCount counts hidden entries too, so a leftover
 * temporary file raises the count.
 */
#include "platform/safe_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace qv {
namespace {

namespace fs = std::filesystem;

class SafeWrite : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps concurrent runs apart, and remove_all clears anything left from an
    // earlier run.
    folder_ = fs::path(testing::TempDir()) / ("qv_safe_write_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Reads the whole file in binary mode, so the bytes compare exactly.
    return {std::istreambuf_iterator<char>(file), {}};
  }
  // Files of the folder, hidden temporary ones included.
  std::size_t FileCount() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {})); }

  fs::path folder_;
};

TEST_F(SafeWrite, WritesReplacesAndLeavesNothingElse) {
  const fs::path path = folder_ / "a.png";
  std::string error;
  ASSERT_TRUE(WriteFileSafely(path.string(), "first", Replace::kYes, error)) << error;
  ASSERT_TRUE(WriteFileSafely(path.string(), "second", Replace::kYes, error)) << error;
  EXPECT_EQ(Read(path), "second");
  EXPECT_EQ(FileCount(), 1u);
  // umask can only be read by setting it, so it is set to 0 and restored at once. With a mask of
  // 022 the expected permissions are 0644.
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0666 & ~mask));
}

TEST_F(SafeWrite, WithoutReplacingAnExistingFileIsKept) {
  const fs::path path = folder_ / "shot.png";
  std::string error;
  ASSERT_TRUE(WriteFileSafely(path.string(), "old", Replace::kNo, error)) << error;
  EXPECT_FALSE(WriteFileSafely(path.string(), "new", Replace::kNo, error));
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(Read(path), "old");
  EXPECT_EQ(FileCount(), 1u);
}

TEST_F(SafeWrite, AFailureSaysWhyAndLeavesNoFile) {
  std::string error;
  EXPECT_FALSE(WriteFileSafely((folder_ / "missing" / "a.png").string(), "x", Replace::kYes, error));
  // The error is the system's message for the failing call, here a missing parent folder.
  EXPECT_EQ(error, "No such file or directory");
  // A folder in the target's place: the write fails and the temporary file goes.
  fs::create_directories(folder_ / "taken" / "inside");
  // A non-empty folder sits in the target's place, so the final replace cannot happen.
  EXPECT_FALSE(WriteFileSafely((folder_ / "taken").string(), "x", Replace::kYes, error));
  // The count of one is the "taken" folder alone, with no temporary file beside it.
  EXPECT_EQ(FileCount(), 1u);
}

}  // namespace
}  // namespace qv
