// The command line of the desktop program:
//   quorvane [--fullscreen] [--data DIR | --watch DIR] [--help] [--version] [ISSUE]
// ISSUE (an issue file or an issue's folder) names the issue to read instead of the built-in
// one; the rest does not change how the issue behaves: where its files are read from, and how
// the window starts.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qv {

inline constexpr int kUsageExitCode = 2;  // as the shell's own commands do for a wrong usage

struct CommandLine {
  enum class Action { kRead, kShowHelp, kShowVersion };
  Action action = Action::kRead;
  bool fullscreen = false;
  std::optional<std::string> data_folder;  // --data: the folder with S1..S12 and PORTRAIT.QVP
  std::optional<std::string> issue;        // ISSUE: an issue file or folder to read
  std::optional<std::string> watch_folder; // --watch: an issue's folder, shown again on each save
};

// nullopt with `error` set (one line, without the program's name) for an unknown option, an
// option without its value, an option given twice, a second issue, an issue with --data, or
// --watch with either.
// --help or --version anywhere wins over the rest, as people expect.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

// What --help prints: the usage, each option, and the exit codes (lines, each ending in a line
// end); and the one line --version prints.
std::string UsageText();
std::string VersionLine();

}  // namespace qv
