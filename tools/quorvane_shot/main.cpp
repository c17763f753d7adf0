// quorvane-shot: runs the reader in the current directory on the headless display, pressing the
// keys of a script, and writes what is on the screen when the script is used up or the reader ends.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/image_io.h"
#include "reader/reader.h"
#include "services/machine.h"
#include "services/page_contract.h"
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

// Writes every output asked for; false (with a message) when one could not be written.
bool WriteOutputs(const qv::shot::ShotOptions& options, const qv::Display& display) {
  bool ok = true;
  const auto report = [&ok](bool written, const char* option, const std::string& path) {
    if (!written) {
      std::cerr << "quorvane-shot: " << option << ": cannot write " << path << "\n";
      ok = false;
    }
  };
  if (!options.png_path.empty()) report(qv::WritePng(options.png_path, qv::RenderShown(display)), "--png", options.png_path);
  if (!options.pixels_path.empty()) report(qv::WritePixelsPgm(options.pixels_path, display), "--pixels", options.pixels_path);
  if (!options.cells_path.empty()) report(qv::WriteCells(options.cells_path, display), "--cells", options.cells_path);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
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

  qv::HeadlessBackend backend(std::move(*keys));
  std::string outcome;
  try {
    qv::StartReaderSession(backend);
    outcome = "exited " + std::to_string(qv::RunReader());
  } catch (const qv::ReaderStop& stop) {
    outcome = stop.kind == qv::ReaderStop::Kind::kScriptUsedUp ? "waiting" : "exited " + std::to_string(stop.exit_code);
  } catch (const std::exception& failure) {
    std::cerr << "quorvane-shot: the reader failed: " << failure.what() << "\n";
    return 1;
  }

  const qv::Display& display = qv::TheDisplay();
  if (!WriteOutputs(*options, display)) return 1;
  std::cout << outcome << "\n";
  if (options->print_state) {
    std::cout << "mode=" << ModeName(display.screen) << " page=" << qv::ThePage().currentPage
              << " section=" << qv::ThePage().currentSection << "\n";
  }
  return 0;
}
