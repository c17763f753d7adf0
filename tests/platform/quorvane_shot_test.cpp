// The snapshot tool end to end, as its users call it: built beside the tests in the same tree.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace qv {
namespace {

namespace fs = std::filesystem;

// exit_code stays -1 unless the child process exits normally.
struct ShotRun {
  int exit_code = -1;
  std::string output;
};

class QuorvaneShot : public testing::Test {
 protected:
  void SetUp() override {
    // The running test binary's own path is resolved through /proc/self/exe, and the tool is
    // looked for two folders up from it.
    tool_ = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools/quorvane_shot/quorvane-shot";
    // Skips rather than fails, so a tree built without the tool still passes.
    if (!fs::exists(tool_)) GTEST_SKIP() << "quorvane-shot is not built in this tree: " << tool_;
  }

  // Runs the tool in the folder; arguments are quoted for the shell.
  ShotRun Shot(const std::string& arguments) {
    // Runs through the shell from the issue folder, with stderr merged into the captured output.
    // Arguments are pasted in as written, so callers quote them.
    const std::string command = "cd '" QV_SOURCE_DIR "/issue' && '" + tool_.string() + "' " + arguments + " 2>&1";
    ShotRun run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> chunk{};
    while (const std::size_t got = fread(chunk.data(), 1, chunk.size(), pipe)) run.output.append(chunk.data(), got);
    const int status = pclose(pipe);
    // pclose gives a wait status, and only a normal exit yields a code.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  fs::path tool_;
};

TEST_F(QuorvaneShot, WaitingRunWritesItsOutputsAndState) {
  const fs::path dir = fs::path(testing::TempDir()) / "qv_shot";
  fs::create_directories(dir);
  const ShotRun run = Shot("--keys x --png '" + (dir / "a.png").string() + "' --pixels '" + (dir / "a.pgm").string() +
                       "' --cells '" + (dir / "a.txt").string() + "' --state");
  EXPECT_EQ(run.exit_code, 0);
  // With one key the run is still waiting at its end, and --state adds a line with the mode, page
  // and section.
  EXPECT_THAT(run.output, testing::MatchesRegex("waiting\nmode=(text|ega350|vga480) page=[0-9]+ section=[0-9]+\n"));
  EXPECT_GT(fs::file_size(dir / "a.png"), 0u);
  // The sizes are lower bounds: more than one byte per pixel of a 640x350 screen, and more than
  // three bytes per cell of a 25x80 screen.
  EXPECT_GT(fs::file_size(dir / "a.pgm"), 640u * 350);
  EXPECT_GT(fs::file_size(dir / "a.txt"), 25u * 80 * 3);
}

TEST_F(QuorvaneShot, ABreakEndsTheRunOnceAKeyEndsTheWait) {
  const ShotRun run = Shot("--keys 'x{Break}y'");
  EXPECT_EQ(run.exit_code, 0);
  // Exit code 130 comes only once "y" follows the break.
  EXPECT_EQ(run.output, "exited 130\n");
  // Until a key ends the wait, a break only waits.
  EXPECT_EQ(Shot("--keys 'x{Break}'").output, "waiting\n");
}

TEST_F(QuorvaneShot, RefusesBadCommandLinesWithExitCode2) {
  // Covers an unknown key name, an unclosed brace, an option missing its value, an unknown option,
  // a repeated option, a value joined with "=", and an empty path.
  for (const char* bad : {"--keys '{Nope}'", "--keys '{'", "--png", "--frob", "--keys a --keys b", "--state=1", "--png ''"}) {
    const ShotRun run = Shot(bad);
    EXPECT_EQ(run.exit_code, 2) << bad;
    EXPECT_NE(run.output.find("quorvane-shot: "), std::string::npos) << bad << ": " << run.output;
  }
}

TEST_F(QuorvaneShot, AnOutputThatCannotBeWrittenFails) {
  // The folder does not exist, so writing fails with exit code 1 rather than 2.
  const ShotRun run = Shot("--keys x --png /nonexistent-dir/a.png");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.output.find("cannot write"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace qv
