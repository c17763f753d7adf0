/*
 * Checks the desktop program's command line in two ways. First, a table of argument lists goes
 * through `ParseCommandLine`, and each result is compared with an expected `CommandLine` or an
 * exact error text. Second, the built window program is run through the shell, and its exit code,
 * standard output and standard error are compared. Each later run checks what a person would see:
 * help and version on standard output, and a one-line message on standard error for wrong usage,
 * an unopenable issue or a missing folder. The program tests are skipped when the build defines no
 * `QV_WINDOW_PROGRAM`.
 */
#include "apps/desktop/command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scratch_directory.h"

namespace qv {
namespace {

// `name` becomes the test's name, and `args` are the arguments without the program name.
struct LineCase {
  const char* name;
  std::vector<std::string> args;
  std::optional<CommandLine> line;  // nullopt: refused
  // This is the exact text expected in `error`. It is checked for accepted lines too, so it must
  // be empty on success.
  std::string error;
};

class CommandLineOf : public testing::TestWithParam<LineCase> {};

// Compares the five fields that the table sets, which is all that `EXPECT_TRUE` below needs.
bool operator==(const CommandLine& a, const CommandLine& b) {
  return a.action == b.action && a.fullscreen == b.fullscreen && a.data_folder == b.data_folder && a.issue == b.issue &&
         a.watch_folder == b.watch_folder;
}

TEST_P(CommandLineOf, Args) {
  std::string error;
  const auto line = ParseCommandLine(GetParam().args, error);
  // Whether a line was accepted is compared first, printing the parser's error if the outcome
  // differs.
  ASSERT_EQ(line.has_value(), GetParam().line.has_value()) << error;
  if (line) {
    EXPECT_TRUE(*line == *GetParam().line);
  }
  EXPECT_EQ(error, GetParam().error);
}

using Action = CommandLine::Action;
// Every refusal in the table ends with this hint.
const std::string kHint = " (quorvane --help lists the options)";

// The order of arguments matters in some cases. In "HelpWinsOverAnything", `--bogus` comes before
// `--help`, yet the result is `kShowHelp` with no error, so help is chosen before unknown options
// are refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineOf,
    testing::Values(
        LineCase{"Nothing", {}, CommandLine{}, ""},
        LineCase{"Fullscreen", {"--fullscreen"}, CommandLine{Action::kRead, true, {}, {}, {}}, ""},
        LineCase{"Data", {"--data", "/tmp/issue"}, CommandLine{Action::kRead, false, "/tmp/issue", {}, {}}, ""},
        LineCase{"DataWithEquals", {"--data=dir", "--fullscreen"}, CommandLine{Action::kRead, true, "dir", {}, {}}, ""},
        LineCase{"HelpWinsOverAnything", {"--bogus", "--help"}, CommandLine{Action::kShowHelp, false, {}, {}, {}}, ""},
        LineCase{"ShortHelp", {"-h"}, CommandLine{Action::kShowHelp, false, {}, {}, {}}, ""},
        LineCase{"Version", {"--version"}, CommandLine{Action::kShowVersion, false, {}, {}, {}}, ""},
        LineCase{"UnknownOption", {"--bogus"}, std::nullopt, "unknown option '--bogus'" + kHint},
        LineCase{"Issue", {"quorvane-1995-01-16.qvz", "--fullscreen"},
                 CommandLine{Action::kRead, true, {}, "quorvane-1995-01-16.qvz", {}}, ""},
        LineCase{"TwoIssues", {"a.qvz", "b.qvz"}, std::nullopt, "unexpected argument 'b.qvz': one issue at a time" + kHint},
        LineCase{"IssueAndData", {"a.qvz", "--data", "d"}, std::nullopt,
                 "an issue and --data together: the issue holds its own files" + kHint},
        LineCase{"DataWithoutFolder", {"--data"}, std::nullopt, "--data needs a folder, as in --data ~/quorvane" + kHint},
        LineCase{"DataEmpty", {"--data="}, std::nullopt, "--data needs a folder, as in --data ~/quorvane" + kHint},
        LineCase{"DataTwice", {"--data", "a", "--data", "b"}, std::nullopt, "--data given twice" + kHint},
        LineCase{"Watch", {"--watch", "issues/next"}, CommandLine{Action::kRead, false, {}, {}, "issues/next"}, ""},
        LineCase{"WatchWithEquals", {"--watch=next"}, CommandLine{Action::kRead, false, {}, {}, "next"}, ""},
        LineCase{"WatchWithoutFolder", {"--watch"}, std::nullopt, "--watch needs a folder, as in --watch ~/quorvane" + kHint},
        LineCase{"WatchAndAnIssue", {"--watch", "d", "a.qvz"}, std::nullopt,
                 "--watch with another issue: the watched folder is the issue shown" + kHint},
        LineCase{"WatchAndData", {"--data", "d", "--watch", "d"}, std::nullopt,
                 "--watch with another issue: the watched folder is the issue shown" + kHint}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// The program itself, as a person types it: exit codes, and one line on the right stream.
class ProgramCommandLine : public testing::Test {
 protected:
  // These tests need the window program's path, which the build gives only when it has a window.
  void SetUp() override {
#ifdef QV_WINDOW_PROGRAM
    program_ = QV_WINDOW_PROGRAM;
#else
    GTEST_SKIP() << "this build has no window (QV_SDL=OFF)";
#endif
  }

  // Holds one run of the program: its exit code and what it wrote to each stream.
  struct Run {
    int exit_code;
    std::string out;
    std::string err;
  };

  // `before` is shell text run first (a cd, variables for the program).
  Run Start(const std::string& args, const std::string& before = "") {
    // The process id keeps the standard error file of one test run apart from another's.
    const std::string err_file = testing::TempDir() + "qv_cli_err_" + std::to_string(getpid());
    // Standard error goes to a file and standard output through the pipe. Standard input is
    // /dev/null so that the program cannot wait on the terminal. `args` is spliced in unquoted, so
    // "a.qvz b.qvz" arrives as two arguments.
    const std::string command = before + " '" + program_.string() + "' " + args + " 2>'" + err_file + "' </dev/null";
    Run run{};
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 1024> chunk{};
    while (const std::size_t got = fread(chunk.data(), 1, chunk.size(), pipe)) run.out.append(chunk.data(), got);
    // `pclose` returns the wait status of the shell that ran the program.
    const int status = pclose(pipe);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Standard error is read only after the program has exited, when the file is complete. The
    // file is then removed.
    FILE* err = std::fopen(err_file.c_str(), "r");
    while (const std::size_t got = fread(chunk.data(), 1, chunk.size(), err)) run.err.append(chunk.data(), got);
    std::fclose(err);
    std::remove(err_file.c_str());
    return run;
  }

  std::filesystem::path program_;
};

// The help text must match `UsageText()` exactly, start with the usage line and list each option.
TEST_F(ProgramCommandLine, HelpListsEachOptionAndVersionIsOneLineOnStandardOutput) {
  const Run help = Start("--help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_EQ(help.out, UsageText());
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("Usage: quorvane ", 0), 0u);
  for (const char* option : {"\n  --fullscreen ", "\n  --data DIR ", "\n  --watch DIR ", "\n  -h, --help ", "\n  --version "}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  std::size_t start = 0;
  // Measures each line from `start` to its newline. For "ab\ncd\n", the newlines sit at 2 and 5,
  // and `start` ends at 6, the size.
  for (std::size_t end; (end = help.out.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 80u) << help.out.substr(start, end - start);  // fits a terminal
  }
  // A final line without a newline would leave `start` below the size.
  EXPECT_EQ(start, help.out.size());  // every line ends
  const Run version = Start("--version");
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out, VersionLine() + "\n");
  // The version line must begin with "quorvane 1.".
  EXPECT_EQ(VersionLine().rfind("quorvane 1.", 0), 0u);
}

TEST_F(ProgramCommandLine, WrongUsageIsOneLineOnStandardErrorAndExitCode2) {
  // The parser's table accepts "--data /no/such/folder", so this case shows that the program
  // itself refuses a folder that does not exist, with the same usage exit code.
  for (const char* args : {"--bogus", "--data", "a.qvz b.qvz", "--data /no/such/folder"}) {
    const Run run = Start(args);
    EXPECT_EQ(run.exit_code, kUsageExitCode) << args;
    EXPECT_EQ(run.out, "") << args;
    ASSERT_FALSE(run.err.empty()) << args;
    // The message must hold exactly one newline, as its last character.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(run.err.rfind("quorvane: ", 0), 0u) << run.err;
  }
}

// An issue that cannot be opened is one line naming the problem, and exit code 1, before any
// window.
TEST_F(ProgramCommandLine, AnIssueThatCannotBeOpenedIsOneLineAndExitCode1) {
  const test::ScratchDirectory scratch{"qv-bad-issue"};
  scratch.Write("quorvane-1995-01-16.qvz", "not a zip");
  // With both display variables empty, no window could open, so the message must come before any
  // window would.
  const std::string no_display = "DISPLAY= WAYLAND_DISPLAY=";
  for (const std::string& issue : {scratch.PathOf("missing.qvz"), scratch.PathOf("quorvane-1995-01-16.qvz")}) {
    const Run run = Start(issue, no_display);
    EXPECT_EQ(run.exit_code, 1) << issue;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quorvane: " + issue +
                           (issue.ends_with("missing.qvz") ? ": no such issue file or folder\n"
                                                           : ": this is not an issue file (not a zip archive)\n"));
  }
}

// Started where there is no issue, it says which folder it reads before anything else; started
// in a folder deleted meanwhile, it names that folder. (Without a display it then ends.)
TEST_F(ProgramCommandLine, SaysWhichFolderItReadsWhenThatHoldsNoIssue) {
  const test::ScratchDirectory scratch{"qv-no-issue"};
  const std::string no_display = "DISPLAY= WAYLAND_DISPLAY=";
  // The scratch folder is empty, so the program starts with a folder that holds none of the
  // issue's files.
  const Run empty = Start("", "cd '" + scratch.path().string() + "' && " + no_display);
  EXPECT_EQ(empty.exit_code, 1);
  EXPECT_EQ(empty.err.rfind("quorvane: reading the issue in " + scratch.path().string() + ", which holds none of its files", 0), 0u)
      << empty.err;
  const std::filesystem::path gone = scratch.path() / "gone";
  std::filesystem::create_directory(gone);
  // The shell removes its own working folder before starting the program, so the program starts in
  // a folder that no longer exists. The expected message includes the system's error text.
  const Run deleted = Start("", "cd '" + gone.string() + "' && rmdir '" + gone.string() + "' && " + no_display);
  EXPECT_EQ(deleted.exit_code, kUsageExitCode);
  EXPECT_EQ(deleted.err, "quorvane: cannot open the folder it was started in " + gone.string() +
                             ": No such file or directory; name the issue's folder with --data DIR\n");
}

}  // namespace
}  // namespace qv
