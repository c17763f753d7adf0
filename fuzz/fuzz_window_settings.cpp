// The kept window's settings file and the user's user-dirs.dirs: any bytes give settings or a
// reason, never a crash; settings read back as written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "frontends/window/user_folders.h"
#include "frontends/window/window_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  const auto settings = qv::sdl::ParseWindowSettings(text, problem);
  if (!settings && problem.empty()) __builtin_trap();  // a refusal always says why
  if (settings) {
    const auto again = qv::sdl::ParseWindowSettings(qv::sdl::FormatWindowSettings(*settings), problem);
    if (!again || !(*again == *settings)) __builtin_trap();
  }
  qv::sdl::PicturesFolderIn(text, "/home/reader");
  return 0;
}
