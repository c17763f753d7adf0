#include "platform/sdl/key_translation.h"

#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace qv::sdl {
namespace {

KeyInput Characters(std::string characters, SDL_Scancode key) {
  return {KeyInput::Kind::kCharacters, std::move(characters), key};
}
KeyInput ScanCode(std::uint8_t scan_code, SDL_Scancode key) {
  return Characters(std::string{'\0', static_cast<char>(scan_code)}, key);
}
KeyInput Special(KeyInput::Kind kind) { return {kind, {}, SDL_SCANCODE_UNKNOWN}; }

// PC scan codes of the keys without a character, plain and with Ctrl (0 = none).
struct NavigationKey { SDL_Keycode keycode; SDL_Keycode keypad; std::uint8_t plain; std::uint8_t with_ctrl; };
constexpr NavigationKey kNavigationKeys[] = {
    {SDLK_UP, SDLK_KP_8, scan::kUp, 141},          {SDLK_DOWN, SDLK_KP_2, scan::kDown, 145},
    {SDLK_LEFT, SDLK_KP_4, scan::kLeft, 115},      {SDLK_RIGHT, SDLK_KP_6, scan::kRight, 116},
    {SDLK_HOME, SDLK_KP_7, scan::kHome, 119},      {SDLK_END, SDLK_KP_1, scan::kEnd, 117},
    {SDLK_PAGEUP, SDLK_KP_9, scan::kPgUp, 132},    {SDLK_PAGEDOWN, SDLK_KP_3, scan::kPgDn, 118},
    {SDLK_INSERT, SDLK_KP_0, scan::kIns, 146},     {SDLK_DELETE, SDLK_KP_PERIOD, scan::kDel, 147},
};

// F1..F10: plain 59.., Shift 84.., Ctrl 94.., Alt 104..; F11 and F12 133.., 135.., 137.., 139..
std::optional<std::uint8_t> FunctionKeyScanCode(SDL_Keycode keycode, Uint16 modifiers) {
  int number = 0;
  if (keycode >= SDLK_F1 && keycode <= SDLK_F10) number = keycode - SDLK_F1 + 1;
  else if (keycode == SDLK_F11) number = 11;
  else if (keycode == SDLK_F12) number = 12;
  else return std::nullopt;
  const int variant = (modifiers & KMOD_ALT) ? 3 : (modifiers & KMOD_CTRL) ? 2 : (modifiers & KMOD_SHIFT) ? 1 : 0;
  static constexpr std::uint8_t kFirstF1[] = {scan::kF1, 84, 94, 104};
  static constexpr std::uint8_t kFirstF11[] = {scan::kF11, 135, 137, 139};
  if (number <= 10) return static_cast<std::uint8_t>(kFirstF1[variant] + number - 1);
  return static_cast<std::uint8_t>(kFirstF11[variant] + number - 11);
}

// The letter or digit a key stands for in a Ctrl/Alt combination: the layout's letter, or the
// key's position on a US keyboard where the layout has no Latin letter there.
char CombinationLetter(const KeyDown& key) {
  if (key.keycode >= SDLK_a && key.keycode <= SDLK_z) return static_cast<char>(key.keycode);
  if (key.keycode >= SDLK_0 && key.keycode <= SDLK_9) return static_cast<char>(key.keycode);
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    return static_cast<char>('a' + (key.scancode - SDL_SCANCODE_A));
  }
  return 0;
}

std::optional<KeyInput> Combination(const KeyDown& key, char letter) {
  const bool ctrl = key.modifiers & KMOD_CTRL;
  const bool alt = key.modifiers & KMOD_ALT;
  if (ctrl == alt || letter == 0) return std::nullopt;  // Ctrl+Alt is AltGr on some systems
  if (alt) {
    if (letter >= 'a' && letter <= 'z') return ScanCode(scan::AltLetter(letter), key.scancode);
    // Alt+1..9, 0: scan codes 120..129.
    return ScanCode(static_cast<std::uint8_t>(letter == '0' ? 129 : 120 + (letter - '1')), key.scancode);
  }
  if (letter >= 'a' && letter <= 'z') return Characters(std::string(1, static_cast<char>(letter - 'a' + 1)), key.scancode);
  return std::nullopt;
}

}  // namespace

void KeyTranslator::FlushPending(std::vector<KeyInput>& out) {
  if (pending_combination_) out.push_back(std::move(*pending_combination_));
  pending_combination_.reset();
}

void KeyTranslator::OnKeyDown(const KeyDown& key, std::vector<KeyInput>& out) {
  FlushPending(out);
  text_key_ = SDL_SCANCODE_UNKNOWN;
  swallow_next_text_ = true;  // every branch but the last handles the key itself
  if (key.repeat) return;     // repeats are made like a PC's, not taken from the system

  const Uint16 mods = key.modifiers;
  const bool ctrl = mods & KMOD_CTRL;
  const bool alt = mods & KMOD_ALT;
  const bool shift = mods & KMOD_SHIFT;
  const bool num_lock = mods & KMOD_NUM;
  const bool enter = key.keycode == SDLK_RETURN || key.keycode == SDLK_KP_ENTER || key.keycode == SDLK_RETURN2;

  if (key.keycode == SDLK_F11 || (enter && alt)) {
    out.push_back(Special(KeyInput::Kind::kToggleFullscreen));
    return;
  }
  if ((ctrl && (key.keycode == SDLK_PAUSE || key.keycode == SDLK_SCROLLLOCK)) || key.keycode == SDLK_CANCEL) {
    out.push_back(Special(KeyInput::Kind::kBreak));
    return;
  }
  if (key.keycode == SDLK_PAUSE) {
    out.push_back(Special(KeyInput::Kind::kPause));
    return;
  }
  if (enter) {
    out.push_back(Characters(ctrl ? "\n" : "\r", key.scancode));
    return;
  }
  switch (key.keycode) {
    case SDLK_ESCAPE: out.push_back(Characters("\x1B", key.scancode)); return;
    case SDLK_BACKSPACE: out.push_back(Characters(ctrl ? "\x7F" : "\b", key.scancode)); return;
    case SDLK_TAB: out.push_back(shift ? ScanCode(15, key.scancode) : Characters("\t", key.scancode)); return;
    default: break;
  }
  if (const auto function = FunctionKeyScanCode(key.keycode, mods)) {
    out.push_back(ScanCode(*function, key.scancode));
    return;
  }
  for (const NavigationKey& nav : kNavigationKeys) {
    if (key.keycode == nav.keycode || (key.keycode == nav.keypad && !num_lock)) {
      const std::uint8_t code = ctrl && nav.with_ctrl ? nav.with_ctrl : nav.plain;
      out.push_back(ScanCode(code, key.scancode));
      return;
    }
  }
  if (key.keycode == SDLK_KP_5 && !num_lock) return;  // the keypad's middle key has no other meaning
  if (const auto combination = Combination(key, CombinationLetter(key))) {
    pending_combination_ = *combination;
    pending_letter_ = CombinationLetter(key);
    swallow_next_text_ = false;
    return;
  }
  // A character key: its character arrives as text input.
  swallow_next_text_ = false;
  text_key_ = key.scancode;
}

void KeyTranslator::OnTextInput(std::string_view utf8, std::vector<KeyInput>& out) {
  if (swallow_next_text_) {
    swallow_next_text_ = false;
    return;
  }
  if (pending_combination_) {
    const bool own_letter = utf8.size() == 1 && (utf8[0] | 0x20) == pending_letter_;
    if (own_letter) {
      FlushPending(out);
      return;
    }
    pending_combination_.reset();  // AltGr: the text is what was typed
  }
  // One key per character; text of several characters (an input method) does not repeat.
  std::vector<std::string> characters;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    if (const auto code = Utf8ToCp437(utf8.substr(pos, length)); code && static_cast<unsigned char>((*code)[0]) >= 32) {
      characters.push_back(*code);
    }
    pos += length;
  }
  const SDL_Scancode key = characters.size() == 1 ? text_key_ : SDL_SCANCODE_UNKNOWN;
  for (auto& c : characters) out.push_back(Characters(std::move(c), key));
  text_key_ = SDL_SCANCODE_UNKNOWN;
}

void KeyTranslator::EndOfEvents(std::vector<KeyInput>& out) { FlushPending(out); }

void KeyTranslator::Reset() {
  pending_combination_.reset();
  swallow_next_text_ = false;
  text_key_ = SDL_SCANCODE_UNKNOWN;
}

}  // namespace qv::sdl
