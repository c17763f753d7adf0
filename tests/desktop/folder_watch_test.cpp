/*
 * Exercises `FolderWatch` on an issue folder that holds `facts.txt` and `text/letter.txt`. `Open`
 * either returns a watch or fills the error, and `WaitForSave` then reports `kSaved`, `kTimedOut`
 * or `kStopped`. The parameterized cases show which edits count as a save: writing, renaming over
 * a file and removing one do, while a lone swap file, a backup or an empty new folder do not. The
 * other tests cover a burst of writes counted as one save, a folder made after `Open`, `Stop` from
 * another thread, and a folder that is not there.
 */
#include "apps/desktop/folder_watch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <thread>

#include "tests/support/scratch_directory.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// Passed as the first argument to every `WaitForSave` call.
constexpr milliseconds kSettle{50};
constexpr milliseconds kQuiet{300};  // long enough that a missed event would have arrived

// The temporary stream truncates the file, writes the text and closes at the end of the statement,
// so the change is on disk before the next line runs.
void Write(const fs::path& file, const char* text) { std::ofstream(file) << text; }

struct Edit {
  const char* name;
  std::function<void(const fs::path& issue)> make;
  WatchResult expected;
};

class FolderWatchEdits : public testing::TestWithParam<Edit> {
 protected:
  // Each test gets a fresh issue folder with one file at the top and one in a subfolder.
  void SetUp() override {
    fs::create_directories(issue_ / "text");
    Write(issue_ / "facts.txt", "title = The Quorvane\n");
    Write(issue_ / "text" / "letter.txt", "Dear editor,\n");
  }
  test::ScratchDirectory scratch_{"qv-folder-watch"};
  // `issue_` depends on `scratch_`, so it must stay declared after `scratch_` to be initialized
  // second.
  const fs::path issue_ = scratch_.path() / "issue";
};

// A change is made before the wait begins: the kernel keeps the events until they are read.
TEST_P(FolderWatchEdits, SeesTheIssuesSavesAndPassesOverEditorsOwnFiles) {
  std::string error;
  const auto watch = FolderWatch::Open(issue_, error);
  ASSERT_NE(watch, nullptr) << error;
  // The edit runs after `Open`, so the watch is already in place when it happens.
  GetParam().make(issue_);
  EXPECT_EQ(watch->WaitForSave(kSettle, kQuiet), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, FolderWatchEdits,
    testing::Values(
        Edit{"WrittenInPlace", [](const fs::path& d) { Write(d / "facts.txt", "title = The Q\n"); }, WatchResult::kSaved},
        Edit{"WrittenInTheTextFolder", [](const fs::path& d) { Write(d / "text" / "letter.txt", "Dear\n"); },
             WatchResult::kSaved},
        Edit{"SavedBesideAndRenamedOver",
             [](const fs::path& d) {
               // The swap file is written first and then renamed over the real file, leaving only
               // the real name in the folder.
               Write(d / "text" / ".letter.txt.swp", "Dear\n");
               fs::rename(d / "text" / ".letter.txt.swp", d / "text" / "letter.txt");
             },
             WatchResult::kSaved},
        Edit{"Removed", [](const fs::path& d) { fs::remove(d / "facts.txt"); }, WatchResult::kSaved},
        Edit{"OnlyASwapFile", [](const fs::path& d) { Write(d / "text" / ".letter.txt.swp", "x"); },
             WatchResult::kTimedOut},
        Edit{"OnlyABackup", [](const fs::path& d) { Write(d / "facts.txt~", "x"); }, WatchResult::kTimedOut},
        Edit{"OnlyAFolderMade", [](const fs::path& d) { fs::create_directories(d / "drafts"); },
             WatchResult::kTimedOut},
        Edit{"Nothing", [](const fs::path&) {}, WatchResult::kTimedOut}),
    [](const testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

TEST_F(FolderWatchEdits, ASaveOfSeveralFilesIsOneChange) {
  std::string error;
  const auto watch = FolderWatch::Open(issue_, error);
  ASSERT_NE(watch, nullptr) << error;
  // Five writes about 10 ms apart run while the wait is in progress.
  std::thread editor([this] {
    for (int file = 0; file < 5; ++file) {
      Write(issue_ / "text" / "letter.txt", "Dear editor,\n");
      std::this_thread::sleep_for(milliseconds(10));
    }
  });
  EXPECT_EQ(watch->WaitForSave(kSettle, kQuiet), WatchResult::kSaved);
  editor.join();
  // After the join, a second wait must time out, so the earlier writes left no further changes to
  // report.
  EXPECT_EQ(watch->WaitForSave(kSettle, kQuiet), WatchResult::kTimedOut);
}

TEST_F(FolderWatchEdits, AFolderMadeLaterIsWatchedToo) {
  std::string error;
  const auto watch = FolderWatch::Open(issue_, error);
  ASSERT_NE(watch, nullptr) << error;
  fs::create_directories(issue_ / "drafts");
  // Making the folder alone is not a save. The write inside it afterwards shows that the new
  // folder is watched.
  EXPECT_EQ(watch->WaitForSave(kSettle, kQuiet), WatchResult::kTimedOut) << "an empty folder is no save";
  Write(issue_ / "drafts" / "letter.txt", "Dear editor,\n");
  EXPECT_EQ(watch->WaitForSave(kSettle, kQuiet), WatchResult::kSaved);
}

TEST_F(FolderWatchEdits, StopEndsAWaitWithoutATimeout) {
  std::string error;
  const auto watch = FolderWatch::Open(issue_, error);
  ASSERT_NE(watch, nullptr) << error;
  // `Stop` is called from another thread about 20 ms into a wait, and the wait must end as
  // `kStopped`.
  std::thread stopper([&watch] {
    std::this_thread::sleep_for(milliseconds(20));
    watch->Stop();
  });
  EXPECT_EQ(watch->WaitForSave(kSettle), WatchResult::kStopped);
  stopper.join();
}

TEST_F(FolderWatchEdits, AFolderThatIsNotThereIsNamed) {
  std::string error;
  // `Open` returns null for a missing folder, and the error text must name that folder.
  EXPECT_EQ(FolderWatch::Open(issue_ / "missing", error), nullptr);
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

}  // namespace
}  // namespace qv
