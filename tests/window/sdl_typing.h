// Typing into the window as its system does: each key press becomes SDL's key-down event, the
// text it typed and its key-up event, added to SDL's queue in one batch (which may be done from
// any thread). The window backend under test takes them like any others.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/headless_backend.h"
#include "frontends/sdl/sdl_backend.h"

namespace qv::window_test {

// Starts the window under SDL's dummy video driver, which draws nowhere.
inline std::unique_ptr<sdl::SdlBackend> DummyWindow() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string error;
  auto window = sdl::SdlBackend::Create(error);
  if (!window) throw std::runtime_error("no window under the dummy video driver: " + error);
  return window;
}

using EventBatch = std::vector<SDL_Event>;

inline SDL_Event KeyEvent(Uint32 type, SDL_Keycode keycode, SDL_Scancode scancode, Uint16 modifiers) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = keycode;
  event.key.keysym.scancode = scancode;
  event.key.keysym.mod = modifiers;
  return event;
}

inline SDL_Event TextEvent(std::string_view text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::memcpy(event.text.text, text.data(), std::min(text.size(), sizeof event.text.text - 1));
  return event;
}

// Adds the events to SDL's queue at once: the window takes them as one batch.
inline void Push(EventBatch events) {
  SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_ADDEVENT, 0, 0);
}

// One key pressed and let go; `text` is what it types ("" for none). Without `release` the key
// stays held.
enum class Release { kYes, kNo };
inline void AddKeyPress(EventBatch& events, SDL_Keycode keycode, SDL_Scancode scancode, Uint16 modifiers,
                        std::string_view text, Release release = Release::kYes) {
  events.push_back(KeyEvent(SDL_KEYDOWN, keycode, scancode, modifiers));
  if (!text.empty()) events.push_back(TextEvent(text));
  if (release == Release::kYes) events.push_back(KeyEvent(SDL_KEYUP, keycode, scancode, modifiers));
}
inline void PushKeyPress(SDL_Keycode keycode, SDL_Scancode scancode, Uint16 modifiers, std::string_view text,
                         Release release = Release::kYes) {
  EventBatch events;
  AddKeyPress(events, keycode, scancode, modifiers, text, release);
  Push(std::move(events));
}

inline Uint16 SdlModifiers(std::uint8_t modifiers) {
  Uint16 mod = KMOD_NONE;
  if (modifiers & kShift) mod |= KMOD_LSHIFT;
  if (modifiers & kCtrl) mod |= KMOD_LCTRL;
  if (modifiers & kAlt) mod |= KMOD_LALT;
  return mod;
}

// The SDL key of a key without a character.
inline SDL_Keycode SdlKeycode(KeyName name) {
  struct Named { KeyName name; SDL_Keycode keycode; };
  static constexpr Named kKeys[] = {
      {KeyName::kEscape, SDLK_ESCAPE}, {KeyName::kEnter, SDLK_RETURN},    {KeyName::kBackspace, SDLK_BACKSPACE},
      {KeyName::kTab, SDLK_TAB},       {KeyName::kUp, SDLK_UP},           {KeyName::kDown, SDLK_DOWN},
      {KeyName::kLeft, SDLK_LEFT},     {KeyName::kRight, SDLK_RIGHT},     {KeyName::kHome, SDLK_HOME},
      {KeyName::kEnd, SDLK_END},       {KeyName::kPageUp, SDLK_PAGEUP},   {KeyName::kPageDown, SDLK_PAGEDOWN},
      {KeyName::kInsert, SDLK_INSERT}, {KeyName::kDelete, SDLK_DELETE},   {KeyName::kPause, SDLK_PAUSE},
      {KeyName::kScrollLock, SDLK_SCROLLLOCK}, {KeyName::kCancel, SDLK_CANCEL},
  };
  if (name >= KeyName::kF1 && name <= KeyName::kF12) {
    const int number = static_cast<int>(name) - static_cast<int>(KeyName::kF1);
    return number < 10 ? SDLK_F1 + number : SDLK_F11 + number - 10;
  }
  for (const Named& key : kKeys) {
    if (key.name == name) return key.keycode;
  }
  throw std::invalid_argument("no SDL key for this key");
}

// The physical key of a character on a US keyboard, as SDL numbers it (UNKNOWN for some).
inline SDL_Scancode UsScancode(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - 'a'));
  if (c >= 'A' && c <= 'Z') return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - 'A'));
  if (c >= '1' && c <= '9') return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (c - '1'));
  switch (c) {
    case '0': return SDL_SCANCODE_0;
    case ' ': return SDL_SCANCODE_SPACE;
    case '+': return SDL_SCANCODE_KP_PLUS;
    case '-': return SDL_SCANCODE_MINUS;
    case '/': case '?': return SDL_SCANCODE_SLASH;
    case '.': return SDL_SCANCODE_PERIOD;
    case ']': case '}': return SDL_SCANCODE_RIGHTBRACKET;
    default: return SDL_SCANCODE_UNKNOWN;
  }
}

// One key of a key script, as the window system reports it.
inline void AddStroke(EventBatch& events, const ScriptedStroke& stroke) {
  switch (stroke.kind) {
    case ScriptedStroke::Kind::kTyped: {
      const char c = stroke.text.size() == 1 ? stroke.text[0] : '\0';
      const bool upper = c >= 'A' && c <= 'Z';
      const SDL_Keycode keycode = upper ? c - 'A' + 'a' : static_cast<unsigned char>(c);
      AddKeyPress(events, keycode, UsScancode(c), upper ? KMOD_LSHIFT : KMOD_NONE, stroke.text);
      return;
    }
    case ScriptedStroke::Kind::kKey: {
      const KeyDown& key = stroke.down;
      if (key.name == KeyName::kCharacter) {
        const char c = key.letter != 0 ? key.letter : stroke.text.empty() ? '\0' : stroke.text[0];
        AddKeyPress(events, static_cast<unsigned char>(c), UsScancode(c), SdlModifiers(key.modifiers), stroke.text);
      } else {
        const SDL_Keycode keycode = SdlKeycode(key.name);
        AddKeyPress(events, keycode, SDL_GetScancodeFromKey(keycode), SdlModifiers(key.modifiers), stroke.text);
      }
      return;
    }
    case ScriptedStroke::Kind::kClose: {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
      return;
    }
    case ScriptedStroke::Kind::kCode:
      break;
  }
  throw std::invalid_argument("a bare character code is no key of the window");
}

}  // namespace qv::window_test
