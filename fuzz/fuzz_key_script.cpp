// The snapshot tool's key script comes from the command line: any bytes must parse or be refused.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontends/headless/headless_backend.h"
#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto keys = qv::ParseKeyScript(script, error);
  if (keys) {
    if (keys->size() > size) __builtin_trap();  // never more keys than bytes
    qv::HeadlessBackend backend(*keys);
    qv::Display display;
    qv::Keyboard keyboard;
    try {
      for (;;) {  // press every key; the script running out or a closed window ends it
        backend.WaitForKey(display, keyboard);
        if (keyboard.close_requested()) break;  // the reader ends there, as its key service does
        while (keyboard.HasKey()) keyboard.ReadCharacter();
        keyboard.TakeBreak();  // as the break check between two steps does
        if (keyboard.paused()) backend.WaitWhilePaused(display, keyboard);
      }
    } catch (const qv::ReaderStop&) {
    }
  } else if (error.empty()) {
    __builtin_trap();  // a refused script always says why
  }
  return 0;
}
