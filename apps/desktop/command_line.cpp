#include "apps/desktop/command_line.h"

#include "charset/cp437.h"
#include "services/issue_text.h"

namespace qv {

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
      if (line.fullscreen && !problem) problem = "--fullscreen given twice";
      line.fullscreen = true;
    } else if (arg == "--data" || arg.rfind("--data=", 0) == 0) {
      std::optional<std::string> folder;
      if (arg != "--data") folder = arg.substr(7);
      else if (i + 1 < args.size()) folder = args[++i];
      if (!problem) {
        if (!folder || folder->empty()) problem = "--data needs a folder, as in --data ~/quorvane";
        else if (line.data_folder) problem = "--data given twice";
      }
      line.data_folder = folder;
    } else if (!problem) {
      problem = arg.rfind('-', 0) == 0 ? "unknown option '" + arg + "'" : "unexpected argument '" + arg + "'";
    }
  }
  if (help) line.action = CommandLine::Action::kShowHelp;
  else if (version) line.action = CommandLine::Action::kShowVersion;
  else if (problem) {
    error = *problem + " (quorvane --help lists the options)";
    return std::nullopt;
  }
  return line;
}

std::string UsageText() {
  return "Usage: quorvane [--fullscreen] [--data DIR]\n"
         "       quorvane --help | --version\n"
         "Reads " + Cp437ToUtf8(IssueFact(Fact::kTitle)) + ", the weekly e-magazine of " +
         Cp437ToUtf8(IssueFact(Fact::kDate)) + ", in a window.\n"
         "\n"
         "  --fullscreen  start full screen (Alt+Enter or F11 switches back and forth)\n"
         "  --data DIR    read the issue's files (S1 .. S12, PORTRAIT.QVP) from DIR;\n"
         "                without it, from the current folder when they are there,\n"
         "                else from the issue installed with the program\n"
         "  -h, --help    print this help, and end\n"
         "  --version     print the version, and end\n"
         "\n"
         "The help screen in the window explains the reader's keys. F12 saves a\n"
         "screenshot in your pictures folder; Ctrl+Shift+C copies the screen's text.\n"
         "The window's size, place and full screen are kept in\n"
         "~/.config/quorvane/window.conf.\n"
         "\n"
         "Exit status: 0 read and left, or the window closed; 1 no window could be\n"
         "opened; 2 a wrong command line; 130 stopped with Ctrl+Break.\n";
}

std::string VersionLine() { return std::string("quorvane ") + QV_VERSION; }

}  // namespace qv
