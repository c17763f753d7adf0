// The reader in a window: runs the issue in the current directory and ends with its exit code.
// The reader itself shows its last screen (the closing screen, or "*Break*") through the backend.
#include <cstdio>
#include <new>
#include <string>

#include "platform/sdl/sdl_backend.h"
#include "reader/reader.h"

int main(int, char**) {
  std::string error;
  auto backend = qv::sdl::SdlBackend::Create(error);
  if (!backend) {
    std::fprintf(stderr, "quorvane: %s\n", error.c_str());
    return 1;
  }
  qv::StartReaderSession(*backend);
  try {
    return qv::RunReader();
  } catch (const qv::ReaderStop& stop) {
    return stop.exit_code;  // a user break (130) or the window closed (0)
  } catch (const std::bad_alloc&) {
    std::fputs("quorvane: out of memory\n", stderr);
    return 1;
  }
}
