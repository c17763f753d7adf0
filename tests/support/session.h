// A session of the whole reader on the headless backend, for every test: every module back to
// program start, keys pressed from a script as the reader waits for them, and the reader's
// routines run until they return, the keys run out or the program ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frontends/headless/headless_backend.h"
#include "machine/backend.h"
#include "machine/colours.h"
#include "machine/screen_geometry.h"
#include "reader/reader.h"
#include "reader/reader_routines.h"
#include "reader/reader_state.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "services/session.h"

namespace qv::test {

// How a run ended: the routine returned, the script ran out at a wait, or the program ended.
enum class RunEnd { kReturned, kScriptUsedUp, kExited };

class Session {
 public:
  explicit Session(std::string_view script = "") { Start(script); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Every module back to program start: a new session, on a new backend that presses the keys
  // of `script`. The session before it ends first, so none outlives its backend.
  void Start(std::string_view script) {
    session_.reset();
    backend_.emplace(script);
    session_.emplace(*backend_);
    exit_code_ = -1;
  }

  template <class Routine>
  RunEnd Run(Routine routine) {
    try {
      routine();
      return RunEnd::kReturned;
    } catch (const ReaderStop& stop) {
      exit_code_ = stop.exit_code;
      return stop.kind == ReaderStop::Kind::kScriptUsedUp ? RunEnd::kScriptUsedUp : RunEnd::kExited;
    }
  }

  // The whole program.
  RunEnd RunWholeReader() {
    return Run([&] { exit_code_ = RunReader(); });
  }
  // The exit code the program returned or ended with; -1 before it ended.
  int exit_code() const { return exit_code_; }

  HeadlessBackend& backend() { return *backend_; }

 private:
  std::optional<HeadlessBackend> backend_;
  std::optional<qv::Session> session_;  // after the backend: ends before it
  int exit_code_ = -1;
};

// The reading screen as start-up leaves it: 640x350, attribute 0 pure blue, the page frame.
inline void ShowFramedReadingScreen() {
  SetScreenMode(Screen::kEga350);
  SetPaletteEntry(kBlack, kEgaPureBlue);
  DrawPageFrame();
}

}  // namespace qv::test
