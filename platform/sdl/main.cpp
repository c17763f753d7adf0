// The reader in a window: runs the issue in the current directory and ends with its exit code.
#include <cstdio>
#include <string>

#include "platform/sdl/sdl_backend.h"
#include "shell/machine.h"
#include "shell/reader_state.h"

int main(int, char**) {
  std::string error;
  auto backend = qv::sdl::SdlBackend::Create(error);
  if (!backend) {
    std::fprintf(stderr, "quorvane: %s\n", error.c_str());
    return 1;
  }
  qv::StartSession(*backend);
  int exit_code = 0;
  try {
    exit_code = qv::RunReader();
  } catch (const qv::ReaderStop& stop) {
    exit_code = stop.exit_code;  // a user break or the window closed
  }
  if (!qv::TheKeyboard().close_requested) backend->ShowFinalScreen(qv::TheDisplay());
  return exit_code;
}
