// Key and text events come from the window system or the browser: any sequence must translate
// without fault, and every key press must reach the keyboard whole. Each input is a series of
// records: a kind byte, then a key event, a text of up to 7 bytes, or a browser key event.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontends/browser_keys.h"
#include "frontends/key_feed.h"
#if QV_FUZZ_SDL_KEYS
#include "frontends/sdl/keys/sdl_keys.h"
#include "machine/keyboard.h"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::Keyboard keyboard;
  qv::KeyFeed feed;
  std::uint64_t now_ms = 0;
  std::size_t pos = 0;
  while (pos < size) {
    const std::uint8_t kind = data[pos++];
    now_ms += kind & 0x70;
    switch (kind % 5) {
      case 0:
        // A window key event (where the fuzz build has SDL's headers; elsewhere seven bytes passed over).
        if (pos + 7 <= size) {
#if QV_FUZZ_SDL_KEYS
          SDL_Keysym keysym{};
          for (int i = 0; i < 4; ++i) keysym.sym |= static_cast<std::int32_t>(data[pos + i]) << (8 * i);
          keysym.scancode = static_cast<SDL_Scancode>(data[pos + 4] % SDL_NUM_SCANCODES);
          keysym.mod = static_cast<Uint16>(data[pos + 5] | (data[pos + 6] << 8));
          feed.KeyDown(qv::sdl::SdlKeyDown(keysym, (kind & 0x80) != 0), keyboard, now_ms);
#endif
          pos += 7;
        }
        break;
      case 1: {
        const std::size_t length = std::min<std::size_t>(kind >> 5, size - pos);
        feed.Text(std::string_view(reinterpret_cast<const char*>(data + pos), length), keyboard, now_ms);
        pos += length;
        break;
      }
      case 2:
        if (pos < size) feed.KeyUp(data[pos++], keyboard, now_ms);
        break;
      case 3: {
        // A browser event: key and code of up to 7 bytes each, and the modifiers.
        const std::size_t key_length = std::min<std::size_t>(kind >> 5, size - pos);
        const std::string_view key(reinterpret_cast<const char*>(data + pos), key_length);
        pos += key_length;
        const std::string_view code(reinterpret_cast<const char*>(data + pos), std::min<std::size_t>(3, size - pos));
        pos += code.size();
        const qv::BrowserKeyDown down = qv::TranslateBrowserKeyDown(key, code, kind & 0x0F, (kind & 0x80) != 0);
        feed.KeyDown(down.down, keyboard, now_ms);
        if (!down.text.empty()) feed.Text(down.text, keyboard, now_ms);
        break;
      }
      default:
        feed.EndOfEvents(keyboard, now_ms);
        break;
    }
  }
  feed.EndOfEvents(keyboard, now_ms);
  if (keyboard.buffered_keys() > qv::Keyboard::kCapacity) __builtin_trap();
  while (keyboard.HasKey()) {
    const std::string key = keyboard.TakeKey();
    if (key.empty() || key.size() > 2) __builtin_trap();
  }
  return 0;
}
