/*
 * Turns the program's arguments into a CommandLine in one pass and keeps only the first problem
 * met, so the message names the earliest mistake. The combinations of issue, --data and --watch
 * are checked once every argument has been seen. --help and --version are noted wherever they
 * stand and decide the action after the loop, ahead of any problem. The usage text fills in the
 * built-in issue's title and date, held in code page 437, as UTF-8.
 */
#include "apps/desktop/command_line.h"

#include "charset/cp437.h"
#include "services/issue_text.h"

namespace qv {
namespace {

// "--data" or "--watch" for those options, given as "--data DIR" or "--data=DIR".
std::optional<std::string> FolderOption(const std::string& arg) {
  // Gives the option's own name for either form; "--database" matches neither, since what follows
  // the name must be nothing or start with '='.
  for (const std::string option : {"--data", "--watch"}) {
    if (arg == option || arg.rfind(option + "=", 0) == 0) return option;
  }
  return std::nullopt;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine line;
  bool help = false;
  bool version = false;
  std::optional<std::string> problem;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else if (arg == "--fullscreen") {
      // Each check sets problem only when none is set yet, so a later mistake never hides the
      // first; the flag is recorded all the same.
      if (line.fullscreen && !problem) problem = "--fullscreen given twice";
      line.fullscreen = true;
    } else if (const auto folder_option = FolderOption(arg)) {
      std::optional<std::string> folder;
      // "--data=/x" gives "/x"; a bare --data takes the next argument whatever it is, so "--data
      // --help" reads "--help" as the folder and asks for no help.
      if (arg != *folder_option) folder = arg.substr(folder_option->size() + 1);
      else if (i + 1 < args.size()) folder = args[++i];
      std::optional<std::string>& field = *folder_option == "--data" ? line.data_folder : line.watch_folder;
      if (!problem) {
        // "--data=" with nothing after it gives an empty folder, which is caught the same as a
        // missing one.
        if (!folder || folder->empty()) problem = *folder_option + " needs a folder, as in " + *folder_option + " ~/quorvane";
        else if (field) problem = *folder_option + " given twice";
      }
      field = folder;
    } else if (arg.rfind('-', 0) == 0) {
      if (!problem) problem = "unknown option '" + arg + "'";
    } else if (line.issue) {
      if (!problem) problem = "unexpected argument '" + arg + "': one issue at a time";
    } else {
      line.issue = arg;
    }
  }
  if (line.issue && line.data_folder && !problem) {
    problem = "an issue and --data together: the issue holds its own files";
  }
  if (line.watch_folder && (line.issue || line.data_folder) && !problem) {
    problem = "--watch with another issue: the watched folder is the issue shown";
  }
  // Help is checked before version, so giving both shows the help; either one returns the line
  // even when a problem was found.
  if (help) line.action = CommandLine::Action::kShowHelp;
  else if (version) line.action = CommandLine::Action::kShowVersion;
  else if (problem) {
    error = *problem + " (quorvane --help lists the options)";
    return std::nullopt;
  }
  return line;
}

std::string UsageText() {
  return "Usage: quorvane [--fullscreen] [ISSUE]\n"
         "       quorvane [--fullscreen] [--data DIR]\n"
         "       quorvane [--fullscreen] --watch DIR\n"
         "       quorvane --help | --version\n"
         "Reads " + Cp437ToUtf8(IssueFact(Fact::kTitle)) + ", the weekly e-magazine, in a window: the issue\n"
         "of " + Cp437ToUtf8(IssueFact(Fact::kDate)) + " built in, or ISSUE.\n"
         "\n"
         "  ISSUE         an issue file (.qvz) or an issue's folder to read instead\n"
         "  --fullscreen  start full screen (Alt+Enter or F11 switches back and forth)\n"
         "  --data DIR    read the issue's files (S1 .. S12, PORTRAIT.QVP) from DIR;\n"
         "                without it, from the current folder when they are there,\n"
         "                else from the issue installed with the program\n"
         "  --watch DIR   show the issue's folder DIR and show it again, at the same\n"
         "                screen, each time a file of it is saved; an issue that\n"
         "                does not pass the check leaves the last good one shown\n"
         "                and says why in the title bar and here\n"
         "  -h, --help    print this help, and end\n"
         "  --version     print the version, and end\n"
         "\n"
         "The help screen in the window explains the reader's keys. F12 saves a\n"
         "screenshot in your pictures folder; Ctrl+Shift+C copies the screen's text.\n"
         "The window's size, place and full screen are kept in\n"
         "~/.config/quorvane/window.conf.\n"
         "\n"
         "Exit status: 0 read and left, or the window closed; 1 the issue could not be\n"
         "opened, or no window could be; 2 a wrong command line; 130 stopped with\n"
         "Ctrl+Break.\n";
}

std::string VersionLine() { return std::string("quorvane ") + QV_VERSION; }

}  // namespace qv
