// The snapshot tool end to end, as its users call it: built beside the tests in the same tree.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/support/program_run.h"
#include "tests/support/scratch_directory.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

using ShotRun = test::ProgramRun;

// How the shell runs the tool: commands before it ("ulimit -f 4;"), a program that starts it
// ("setpriv ..."), where its standard output goes (">&-"), and the folder it runs in.
struct ShotShell {
  std::string before;
  std::string launcher;
  std::string output_redirection;
  std::string folder = QV_ISSUE_FILES_DIR;
};

ShotShell Before(std::string commands) {
  ShotShell shell;
  shell.before = std::move(commands);
  return shell;
}
ShotShell OutputTo(std::string redirection) {
  ShotShell shell;
  shell.output_redirection = std::move(redirection);
  return shell;
}
ShotShell InFolder(std::string folder) {
  ShotShell shell;
  shell.folder = std::move(folder);
  return shell;
}

std::string Content(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Every name in a folder with its content: what a failed write must leave as it was.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    contents[entry.path().filename().string()] = entry.is_regular_file() ? Content(entry.path()) : "(not a file)";
  }
  return contents;
}

class QuorvaneShot : public testing::Test {
 protected:
  void SetUp() override {
    tool_ = QV_SHOT_PROGRAM;
  }

  // Runs the tool in the issue's folder; arguments are quoted for the shell. Standard output and
  // error both end up in the run's output.
  ShotRun Shot(const std::string& arguments, const ShotShell& shell = {}) {
    const std::string command = shell.before + " cd '" + shell.folder + "' && " + shell.launcher + " '" +
                                tool_.string() + "' " + arguments + " 2>&1 " + shell.output_redirection;
    return test::RunInShell(command);
  }

  fs::path tool_;
};

TEST_F(QuorvaneShot, WaitingRunWritesItsOutputsAndState) {
  const test::ScratchDirectory scratch("qv-shot");
  const fs::path& dir = scratch.path();
  const ShotRun run = Shot("--keys x --png '" + (dir / "a.png").string() + "' --pixels '" + (dir / "a.pgm").string() +
                       "' --cells '" + (dir / "a.txt").string() + "' --state");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_THAT(run.output, testing::MatchesRegex("waiting\nmode=(text|ega350|vga480) page=[0-9]+ section=[0-9]+\n"));
  EXPECT_GT(fs::file_size(dir / "a.png"), 0u);
  EXPECT_GT(fs::file_size(dir / "a.pgm"), 640u * 350);
  EXPECT_GT(fs::file_size(dir / "a.txt"), 25u * 80 * 3);
}

TEST_F(QuorvaneShot, ABreakEndsTheRunOnceAKeyEndsTheWait) {
  const ShotRun run = Shot("--keys 'x{Break}y'");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.output, "exited 130\n");
  // Until a key ends the wait, a break only waits.
  EXPECT_EQ(Shot("--keys 'x{Break}'").output, "waiting\n");
}

TEST_F(QuorvaneShot, RefusesBadCommandLinesWithExitCode2) {
  for (const char* bad : {"--keys '{Nope}'", "--keys '{'", "--png", "--frob", "--keys a --keys b", "--state=1", "--png ''"}) {
    const ShotRun run = Shot(bad);
    EXPECT_EQ(run.exit_code, 2) << bad;
    EXPECT_NE(run.output.find("quorvane-shot: "), std::string::npos) << bad << ": " << run.output;
  }
}

TEST_F(QuorvaneShot, AnOutputThatCannotBeWrittenFails) {
  const ShotRun run = Shot("--keys x --png /nonexistent-dir/a.png");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.output.find("cannot write"), std::string::npos) << run.output;
}

// A folder of its own for each test, removed afterwards, that the shell can name.
class QuorvaneShotFaults : public QuorvaneShot {
 protected:
  void SetUp() override {
    QuorvaneShot::SetUp();
    if (IsSkipped()) return;
    ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);  // others may look in, for the run as another user
  }
  void TearDown() override { chmod(folder_.c_str(), 0755); }  // so that it can be removed
  std::string In(const std::string& name) const { return scratch_.PathOf(name); }
  void Put(const std::string& name, const std::string& bytes) const { scratch_.Write(name, bytes); }

  test::ScratchDirectory scratch_{"qv-shot-faults"};
  const fs::path& folder_ = scratch_.path();
};

TEST_F(QuorvaneShotFaults, AFailedWriteLeavesEveryOldFileAsItWas) {
  // A device node that is always full, of our own when we may make one (as root the real one
  // would be at stake if the tool removed what it failed to write).
  std::string full_device = "/dev/full";
  if (geteuid() == 0) {
    full_device = In("full");
    if (mknod(full_device.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) GTEST_SKIP() << "cannot make a device node";
  }
  struct Case {
    const char* name;
    std::string arguments;
    ShotShell shell;
    std::string message;
  };
  const Case cases[] = {
      {"--png past the file-size limit", "--png " + In("old.png"), Before("ulimit -f 4;"),
       "quorvane-shot: --png: cannot write " + In("old.png") + ": File too large\n"},
      {"--pixels past the file-size limit", "--pixels " + In("old.pgm"), Before("ulimit -f 4;"),
       "quorvane-shot: --pixels: cannot write " + In("old.pgm") + ": File too large\n"},
      {"--cells past the file-size limit", "--cells " + In("old.txt"), Before("ulimit -f 4;"),
       "quorvane-shot: --cells: cannot write " + In("old.txt") + ": File too large\n"},
      {"--png on a full device", "--png " + full_device, {},
       "quorvane-shot: --png: cannot write " + full_device + ": No space left on device\n"},
      {"the outcome to a closed output", "", OutputTo(">&-"),
       "quorvane-shot: cannot write the outcome to standard output: Bad file descriptor\n"},
      {"the outcome to a full device", "", OutputTo(">/dev/full"),
       "quorvane-shot: cannot write the outcome to standard output: No space left on device\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put("old.png", "the old picture");
    Put("old.pgm", "the old pixels");
    Put("old.txt", "the old cells");
    const auto before = FolderContents(folder_);
    const ShotRun run = Shot(c.arguments, c.shell);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, c.message);
    EXPECT_EQ(FolderContents(folder_), before);  // nothing cut, removed, or left behind
  }
  struct stat device {};
  ASSERT_EQ(stat(full_device.c_str(), &device), 0);
  EXPECT_TRUE(S_ISCHR(device.st_mode));
}

TEST_F(QuorvaneShotFaults, AReadOnlyFolderKeepsItsFile) {
  // Root may write anywhere; the run then goes as the unprivileged user "nobody".
  ShotShell shell;
  if (geteuid() == 0) {
    if (std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "setpriv is not installed";
    shell.launcher = "setpriv --reuid=65534 --regid=65534 --clear-groups";
  }
  Put("old.png", "the old picture");
  ASSERT_EQ(chmod(In("old.png").c_str(), 0666), 0);  // the file itself may be written
  ASSERT_EQ(chmod(folder_.c_str(), 0555), 0);
  const ShotRun run = Shot("--png " + In("old.png"), shell);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.output, "quorvane-shot: --png: cannot write " + In("old.png") + ": cannot make a temporary file in " +
                            folder_.string() + ": Permission denied\n");
  EXPECT_EQ(Content(In("old.png")), "the old picture");
}

TEST_F(QuorvaneShotFaults, OutputsToStandardOutputComeBeforeTheOutcome) {
  const ShotRun run = Shot("--cells /dev/stdout --state");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_THAT(run.output, testing::MatchesRegex("([^\n]*\t[0-9a-f]{160}\n){30}waiting\nmode=vga480 page=0 section=0\n"));
  // The same through a file the output is redirected to: one file, in order.
  EXPECT_EQ(Shot("--cells /dev/stdout", OutputTo(">" + In("all.txt"))).exit_code, 0);
  EXPECT_EQ(Content(In("all.txt")), run.output.substr(0, run.output.find("waiting")) + "waiting\n");
}

TEST_F(QuorvaneShotFaults, AnArticleTheDiskCannotReadShowsTheNotice) {
  // Reading /proc/self/mem from its start fails with EIO: a regular file the kernel cannot read.
  for (const auto& entry : fs::directory_iterator(QV_ISSUE_FILES_DIR)) {
    if (entry.is_regular_file()) fs::copy_file(entry.path(), folder_ / entry.path().filename());
  }
  fs::remove(In("S1"));
  fs::create_symlink("/proc/self/mem", In("S1"));
  const ShotRun run = Shot("--keys xxD --cells " + In("cells.txt"), InFolder(folder_.string()));
  ASSERT_EQ(run.output, "waiting\n");
  const std::string cells = Content(In("cells.txt"));
  EXPECT_EQ(cells.substr(cells.find("The file"), 30), "The file S1 could not be read.");
}

TEST_F(QuorvaneShotFaults, AnArticleOfAHundredMegabytesOfNulStillEndsItsPage) {
  for (const auto& entry : fs::directory_iterator(QV_ISSUE_FILES_DIR)) {
    if (entry.is_regular_file()) fs::copy_file(entry.path(), folder_ / entry.path().filename());
  }
  fs::resize_file(In("S1"), 0);
  fs::resize_file(In("S1"), 100'000'000);  // sparse: no room taken on the disk
  const ShotRun run = Shot("--keys 'xxD+' --state", InFolder(folder_.string()));
  EXPECT_EQ(run.output, "waiting\nmode=ega350 page=9 section=3\n");
}

TEST_F(QuorvaneShotFaults, RunningOutOfMemoryAnywhereEndsInOneLine) {
  if (test::BuiltWithAddressSanitizer()) GTEST_SKIP() << "AddressSanitizer needs more address space than any limit here";
  // Memory may run out in the reader or in making the outputs.
  const std::string arguments = "--keys xxD --png " + In("a.png") + " --pixels " + In("a.pgm") + " --cells " + In("a.txt");
  test::ExpectRunningOutOfMemoryEndsInOneLine(
      [&](int kib, bool bad_option) {
        return Shot(bad_option ? "--frob" : arguments, Before("ulimit -v " + std::to_string(kib) + ";"));
      },
      32, "quorvane-shot: [^\n]*memory\n");
}

}  // namespace
}  // namespace qv
