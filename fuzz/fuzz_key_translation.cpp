// Key and text events come from the window system: any sequence must translate without fault.
// Each input is a series of records: a kind byte, then a key event or a text of up to 8 bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/sdl/key_translation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::sdl::KeyTranslator translator;
  std::vector<qv::sdl::KeyInput> out;
  std::size_t pos = 0;
  while (pos < size) {
    const std::uint8_t kind = data[pos++];
    if (kind % 3 == 0 && pos + 7 <= size) {
      std::int32_t keycode = 0;
      for (int i = 0; i < 4; ++i) keycode |= static_cast<std::int32_t>(data[pos + i]) << (8 * i);
      const auto scancode = static_cast<SDL_Scancode>(data[pos + 4] % SDL_NUM_SCANCODES);
      const auto modifiers = static_cast<Uint16>(data[pos + 5] | (data[pos + 6] << 8));
      translator.OnKeyDown({keycode, scancode, modifiers, (kind & 0x80) != 0}, out);
      pos += 7;
    } else if (kind % 3 == 1) {
      const std::size_t length = std::min<std::size_t>(kind >> 5, size - pos);
      translator.OnTextInput(std::string_view(reinterpret_cast<const char*>(data + pos), length), out);
      pos += length;
    } else {
      translator.EndOfEvents(out);
    }
  }
  translator.EndOfEvents(out);
  for (const auto& input : out) {
    if (input.kind == qv::sdl::KeyInput::Kind::kCharacters && input.characters.empty()) __builtin_trap();
  }
  return 0;
}
