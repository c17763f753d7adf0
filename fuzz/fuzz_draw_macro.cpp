// Arbitrary macro texts on the 640x350 screen: the interpreter must neither crash nor hang, and
// its memory stays bounded (the fill's work area, the nesting of referenced macros).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "art/graphics.h"
#include "frontends/headless/headless_backend.h"
#include "machine/screen_geometry.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "services/session.h"

namespace {

// The reader's longest macro is about 550 characters; twice that covers every form
// while keeping each run short enough that a fill per command stays quick.
constexpr std::size_t kMaxMacroBytes = 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxMacroBytes) return 0;
  static qv::HeadlessBackend backend;
  const qv::Session session(backend);
  qv::SetScreenMode(qv::Screen::kEga350);
  qv::RunDrawMacro(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
