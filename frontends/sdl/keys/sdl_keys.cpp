/*
 * Describes one SDL key event as a KeyDown for the shared translator. A named key is found by its
 * keycode in a table, and a keypad key maps to its navigation key while NumLock is off. Every
 * other key becomes kCharacter, carrying the letter and code point that the translator's
 * combinations compare against. The SDL scancode serves as PhysicalKey, so a release finds its
 * press.
 */
#include "frontends/sdl/keys/sdl_keys.h"

namespace qv::sdl {
namespace {

struct NamedSdlKey { SDL_Keycode keycode; KeyName name; };
// The first match wins; modifier and lock keys alone map to kIgnored, so they type nothing.
constexpr NamedSdlKey kNamedKeys[] = {
    {SDLK_ESCAPE, KeyName::kEscape},   {SDLK_RETURN, KeyName::kEnter},        {SDLK_RETURN2, KeyName::kEnter},
    {SDLK_KP_ENTER, KeyName::kEnter},  {SDLK_BACKSPACE, KeyName::kBackspace}, {SDLK_TAB, KeyName::kTab},
    {SDLK_UP, KeyName::kUp},           {SDLK_DOWN, KeyName::kDown},           {SDLK_LEFT, KeyName::kLeft},
    {SDLK_RIGHT, KeyName::kRight},     {SDLK_HOME, KeyName::kHome},           {SDLK_END, KeyName::kEnd},
    {SDLK_PAGEUP, KeyName::kPageUp},   {SDLK_PAGEDOWN, KeyName::kPageDown},   {SDLK_INSERT, KeyName::kInsert},
    {SDLK_DELETE, KeyName::kDelete},   {SDLK_F1, KeyName::kF1},               {SDLK_F2, KeyName::kF2},
    {SDLK_F3, KeyName::kF3},           {SDLK_F4, KeyName::kF4},               {SDLK_F5, KeyName::kF5},
    {SDLK_F6, KeyName::kF6},           {SDLK_F7, KeyName::kF7},               {SDLK_F8, KeyName::kF8},
    {SDLK_F9, KeyName::kF9},           {SDLK_F10, KeyName::kF10},             {SDLK_F11, KeyName::kF11},
    {SDLK_F12, KeyName::kF12},         {SDLK_PAUSE, KeyName::kPause},         {SDLK_SCROLLLOCK, KeyName::kScrollLock},
    {SDLK_CANCEL, KeyName::kCancel},   {SDLK_PRINTSCREEN, KeyName::kPrintScreen},
    // Modifiers alone type nothing.
    {SDLK_LSHIFT, KeyName::kIgnored},  {SDLK_RSHIFT, KeyName::kIgnored},      {SDLK_LCTRL, KeyName::kIgnored},
    {SDLK_RCTRL, KeyName::kIgnored},   {SDLK_LALT, KeyName::kIgnored},        {SDLK_RALT, KeyName::kIgnored},
    {SDLK_LGUI, KeyName::kIgnored},    {SDLK_RGUI, KeyName::kIgnored},        {SDLK_MODE, KeyName::kIgnored},
    {SDLK_CAPSLOCK, KeyName::kIgnored}, {SDLK_NUMLOCKCLEAR, KeyName::kIgnored},
};

// The keypad without NumLock.
constexpr NamedSdlKey kKeypadKeys[] = {
    {SDLK_KP_8, KeyName::kUp},     {SDLK_KP_2, KeyName::kDown},     {SDLK_KP_4, KeyName::kLeft},
    {SDLK_KP_6, KeyName::kRight},  {SDLK_KP_7, KeyName::kHome},     {SDLK_KP_1, KeyName::kEnd},
    {SDLK_KP_9, KeyName::kPageUp}, {SDLK_KP_3, KeyName::kPageDown}, {SDLK_KP_0, KeyName::kInsert},
    {SDLK_KP_PERIOD, KeyName::kDelete}, {SDLK_KP_5, KeyName::kIgnored},
};

// KMOD_SHIFT, KMOD_CTRL and KMOD_ALT cover both the left and the right key; KMOD_MODE is taken as
// AltGr.
std::uint8_t Modifiers(Uint16 mod) {
  std::uint8_t modifiers = kNoModifier;
  if (mod & KMOD_SHIFT) modifiers |= kShift;
  if (mod & KMOD_CTRL) modifiers |= kCtrl;
  if (mod & KMOD_ALT) modifiers |= kAlt;
  if (mod & KMOD_MODE) modifiers |= kAltGraph;
  return modifiers;
}

// The layout's letter or digit, else the letter at the key's place on a US keyboard.
char CombinationLetter(const SDL_Keysym& keysym) {
  // SDL's keycodes for letters and digits are their lowercase ASCII values, so the cast gives the
  // character itself.
  if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) return static_cast<char>(keysym.sym);
  if (keysym.sym >= SDLK_0 && keysym.sym <= SDLK_9) return static_cast<char>(keysym.sym);
  // Only letters have this fallback: a key at A's place on a layout without Latin letters gives
  // 'a'. A digit key whose keycode is not 0..9 gets 0.
  if (keysym.scancode >= SDL_SCANCODE_A && keysym.scancode <= SDL_SCANCODE_Z) {
    return static_cast<char>('a' + (keysym.scancode - SDL_SCANCODE_A));
  }
  return 0;
}

}  // namespace

KeyDown SdlKeyDown(const SDL_Keysym& keysym, bool repeat) {
  KeyDown key;
  // SDL_SCANCODE_UNKNOWN is 0, which the translator treats as no key, so such a key never repeats.
  key.key = static_cast<PhysicalKey>(keysym.scancode);
  key.modifiers = Modifiers(keysym.mod);
  key.repeat = repeat;
  for (const NamedSdlKey& named : kNamedKeys) {
    if (keysym.sym == named.keycode) {
      key.name = named.name;
      return key;
    }
  }
  // With NumLock on, the keypad keys fall through to kCharacter, and their digits arrive as text.
  if (!(keysym.mod & KMOD_NUM)) {
    for (const NamedSdlKey& keypad : kKeypadKeys) {
      if (keysym.sym == keypad.keycode) {
        key.name = keypad.name;
        return key;
      }
    }
  }
  key.name = KeyName::kCharacter;  // its character, if any, arrives as text
  key.letter = CombinationLetter(keysym);
  // A key with a character has that character (a Unicode code point) as its key code.
  if (!(keysym.sym & SDLK_SCANCODE_MASK) && keysym.sym >= 32) key.symbol = static_cast<char32_t>(keysym.sym);
  return key;
}

}  // namespace qv::sdl
