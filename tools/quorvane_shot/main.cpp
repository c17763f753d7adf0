// quorvane-shot: runs the reader (the issue named with --issue, else the built-in one read in the
// current directory) on the headless display, pressing the
// keys of a script, and writes what is on the screen when the script is used up or the reader ends.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <string>

#include "frontends/headless/headless_backend.h"
#include "machine/backend.h"
#include "machine/display.h"
#include "reader/reader.h"
#include "screen_files/image_io.h"
#include "services/machine.h"
#include "services/page_contract.h"
#include "issue_loading.h"
#include "services/session.h"
#include "shot_options.h"

namespace {

constexpr int kUsageExitCode = 2;

const char* ModeName(qv::Screen screen) {
  switch (screen) {
    case qv::Screen::kEga350: return "ega350";
    case qv::Screen::kVga480: return "vga480";
    case qv::Screen::kText: break;
  }
  return "text";
}

// Writes every output asked for; false when one could not be written, with a message that
// names the output and says why. What stood at an output's path before is never lost.
bool WriteOutputs(const qv::shot::ShotOptions& options, const qv::Display& display) {
  bool ok = true;
  const auto report = [&ok](const qv::WriteOutcome& written, const char* option, const std::string& path) {
    if (!written) {
      std::cerr << "quorvane-shot: " << option << ": cannot write " << path << ": " << written.error << "\n";
      ok = false;
    }
  };
  if (!options.png_path.empty()) report(qv::WritePng(options.png_path, qv::RenderShown(display)), "--png", options.png_path);
  if (!options.pixels_path.empty()) report(qv::WritePixelsPgm(options.pixels_path, display), "--pixels", options.pixels_path);
  if (!options.cells_path.empty()) report(qv::WriteCells(options.cells_path, display), "--cells", options.cells_path);
  return ok;
}

// The outcome line (and the state) on standard output; false when it could not be written
// there (the output closed, a full disk), since the caller learns how the run ended from it.
bool PrintOutcome(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) != EOF && std::fflush(stdout) == 0) return true;
  std::cerr << "quorvane-shot: cannot write the outcome to standard output: " << std::strerror(errno) << "\n";
  return false;
}

int RunShot(int argc, char** argv) {
  std::string error;
  const auto options = qv::shot::ParseShotOptions({argv + 1, argv + argc}, error);
  if (!options) {
    std::cerr << "quorvane-shot: " << error << "\n" << qv::shot::kShotUsage << "\n";
    return kUsageExitCode;
  }
  auto keys = qv::ParseKeyScript(options->keys, error);
  if (!keys) {
    std::cerr << "quorvane-shot: --keys: " << error << "\n";
    return kUsageExitCode;
  }

  if (!options->issue.empty()) {
    if (const std::string problem = qv::issue::OpenIssue(options->issue); !problem.empty()) {
      std::cerr << "quorvane-shot: " << problem << "\n";
      return 1;
    }
  }

  qv::HeadlessBackend backend(std::move(*keys));
  const qv::Session session(backend);
  std::string outcome;
  try {
    outcome = "exited " + std::to_string(qv::RunReader());
  } catch (const qv::ReaderStop& stop) {
    outcome = stop.kind == qv::ReaderStop::Kind::kScriptUsedUp ? "waiting" : "exited " + std::to_string(stop.exit_code);
  }

  const qv::Display& display = qv::TheDisplay();
  if (!WriteOutputs(*options, display)) return 1;
  outcome += "\n";
  if (options->print_state) {
    outcome += std::string("mode=") + ModeName(display.screen) + " page=" + std::to_string(qv::ThePage().currentPage) +
               " section=" + std::to_string(qv::ThePage().currentSection) + "\n";
  }
  return PrintOutcome(outcome) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Whatever fails on the way, in the reader or while the outputs are made, ends in one line.
  try {
    return RunShot(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("quorvane-shot: out of memory\n", stderr);  // nothing here may need memory
  } catch (const std::exception& failure) {
    std::fputs("quorvane-shot: the reader failed: ", stderr);
    std::fputs(failure.what(), stderr);
    std::fputs("\n", stderr);
  }
  return 1;
}
