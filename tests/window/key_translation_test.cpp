// The one key translation, fed as the window feeds it (SDL's key events, text after them) and
// as the browser feeds it (KeyboardEvent key, code, modifiers): the same key press gives the
// same keys in both.
#include "frontends/key_translation.h"

#include <gtest/gtest.h>

#include <ostream>

#include "frontends/browser_keys.h"
#include "frontends/sdl/keys/sdl_keys.h"
#include "machine/keyboard.h"

namespace qv {
namespace {

// A press without a character as Typed writes it: a zero byte, then the code. So Scan(72), which
// the table expects for Up, is the two bytes 0 and 72.
std::string Scan(int code) { return std::string{'\0', static_cast<char>(code)}; }
// Markers that Typed writes for presses and inputs with no byte of their own, so one expected
// string can mix them with typed bytes.
const std::string kBreak = "<break>";
const std::string kPause = "<pause>";
const std::string kFullscreen = "<fullscreen>";
const std::string kScreenshot = "<screenshot>";
const std::string kCopyText = "<copy>";

// What the inputs type, with the keys outside the buffer named.
std::string Typed(const std::vector<KeyInput>& inputs) {
  // Inputs are concatenated in order, so a press that types nothing adds nothing and leaves the
  // string empty.
  std::string typed;
  for (const KeyInput& input : inputs) {
    // Inputs other than presses never go through the press switch. Any kind other than fullscreen
    // and screenshot is written as the copy marker.
    if (input.kind != KeyInput::Kind::kPress) {
      typed += input.kind == KeyInput::Kind::kToggleFullscreen ? kFullscreen
               : input.kind == KeyInput::Kind::kScreenshot     ? kScreenshot
                                                                : kCopyText;
      continue;
    }
    // A character code is cast to one char, so e acute, expected as 0x82, becomes that single
    // byte. A scan code becomes the two-byte form of Scan.
    switch (input.press.kind) {
      case KeyPress::Kind::kCharacter: typed += static_cast<char>(input.press.code); break;
      case KeyPress::Kind::kScanCode: typed += Scan(input.press.code); break;
      case KeyPress::Kind::kBreak: typed += kBreak; break;
      case KeyPress::Kind::kPause: typed += kPause; break;
      case KeyPress::Kind::kClose: typed += "<close>"; break;
    }
  }
  return typed;
}

// One key press in the window: its key event, then the text the system typed for it.
std::vector<KeyInput> SdlPress(SDL_Keycode keycode, SDL_Scancode scancode, Uint16 mod, const char* text,
                               KeyTranslator& translator) {
  // The inputs of one press are collected in order across the key event, the text event and the
  // end of the batch.
  std::vector<KeyInput> out;
  // Zero-initialised, so every field of the keysym besides sym, scancode and mod is zero.
  SDL_Keysym keysym{};
  keysym.sym = keycode;
  keysym.scancode = scancode;
  keysym.mod = mod;
  translator.OnKeyDown(sdl::SdlKeyDown(keysym, false), out);
  // A null or empty text means the system typed nothing, as for most keys without a character, so
  // no text event follows the key event.
  if (text != nullptr && text[0] != '\0') translator.OnTextInput(text, out);
  // The batch is ended before returning, so whatever the translator emits only when the events end
  // is counted in this press.
  translator.EndOfEvents(out);
  return out;
}
std::string SdlTyped(SDL_Keycode keycode, SDL_Scancode scancode, Uint16 mod = KMOD_NONE, const char* text = nullptr) {
  // A fresh translator for each press, so no state carries from one table row to the next.
  KeyTranslator translator;
  return Typed(SdlPress(keycode, scancode, mod, text, translator));
}

// One key press in the browser.
std::string BrowserTyped(std::string_view key, std::string_view code, std::uint8_t modifiers = kNoModifier) {
  // The browser gives key and code in one event, so TranslateBrowserKeyDown yields the key-down
  // and its text together. TranslateKeyPress then turns both into inputs in a single call, without
  // the separate text event the window path needs.
  const BrowserKeyDown down = TranslateBrowserKeyDown(key, code, modifiers, false);
  return Typed(TranslateKeyPress(down.down, down.text));
}

// The physical key of a key without a character (the tests need no key table for the others).
SDL_Scancode ScancodeOf(SDL_Keycode keycode) {
  // SDL keycodes of keys without a character carry their scancode under SDLK_SCANCODE_MASK, so
  // masking it off gives the physical key. A character keycode such as SDLK_a has no mask bit and
  // gives SDL_SCANCODE_UNKNOWN.
  return (keycode & SDLK_SCANCODE_MASK) ? static_cast<SDL_Scancode>(keycode & ~SDLK_SCANCODE_MASK) : SDL_SCANCODE_UNKNOWN;
}

// One key press as both front ends report it, and what it must type.
struct SameKey {
  const char* what;
  SDL_Keycode keycode;
  // SDL_SCANCODE_UNKNOWN (kNone) means the test derives it from the keycode with ScancodeOf.
  SDL_Scancode scancode;
  // SDL's KMOD_ flags; the browser's bits for the same press are in modifiers.
  Uint16 sdl_modifiers;
  const char* sdl_text;  // the text event that follows the key event, if any
  const char* key;       // the browser's KeyboardEvent.key ...
  const char* code;      // ... and .code
  // The browser's modifier bits: kShift, kCtrl, kAlt and kAltGraph, combined with |.
  std::uint8_t modifiers;
  // What Typed must give for the press in both front ends. It is empty when nothing is typed, as
  // for a lone Shift or a dead key.
  std::string typed;
};

// gtest prints a parameter with PrintTo, so a failing row is named by its what instead of a dump
// of its bytes.
void PrintTo(const SameKey& k, std::ostream* out) { *out << k.what; }


class OneTranslation : public testing::TestWithParam<SameKey> {};

// Each row goes through both paths and must type the same expected string, so a difference between
// the window and the browser fails under the row's name.
TEST_P(OneTranslation, GivesTheSameKeysInTheWindowAndTheBrowser) {
  const SameKey& k = GetParam();
  // Rows with kNone take their scancode from the keycode; for example, SDLK_UP holds
  // SDL_SCANCODE_UP under the mask.
  const SDL_Scancode scancode = k.scancode != SDL_SCANCODE_UNKNOWN ? k.scancode : ScancodeOf(k.keycode);
  EXPECT_EQ(SdlTyped(k.keycode, scancode, k.sdl_modifiers, k.sdl_text), k.typed) << k.what << " in the window";
  EXPECT_EQ(BrowserTyped(k.key, k.code, k.modifiers), k.typed) << k.what << " in the browser";
}

// Shorthand for rows whose scancode ScancodeOf works out from the keycode.
constexpr auto kNone = SDL_SCANCODE_UNKNOWN;

// Text is read as UTF-8 and each character types one byte, é as 0x82. A character with no such
// byte, like the euro sign, types nothing. Modifier names differ between the paths: AltGr may
// reach SDL as Ctrl+Alt, and the browser then also sets kAltGraph. Alt combinations type scan
// codes found from the physical key, so German Alt+Z on the Y key gives Scan(44).
INSTANTIATE_TEST_SUITE_P(
    Keys, OneTranslation,
    testing::Values(
        // Characters come from text, on any layout.
        SameKey{"German +", SDLK_PLUS, SDL_SCANCODE_RIGHTBRACKET, KMOD_NONE, "+", "+", "BracketRight", 0, "+"},
        SameKey{"US Shift+=", SDLK_EQUALS, SDL_SCANCODE_EQUALS, KMOD_LSHIFT, "+", "+", "Equal", kShift, "+"},
        SameKey{"French - on the 6 key", SDLK_MINUS, SDL_SCANCODE_6, KMOD_NONE, "-", "-", "Digit6", 0, "-"},
        SameKey{"German Shift+7", SDLK_7, SDL_SCANCODE_7, KMOD_LSHIFT, "/", "/", "Digit7", kShift, "/"},
        SameKey{"French Shift+:", SDLK_COLON, SDL_SCANCODE_PERIOD, KMOD_LSHIFT, "/", "/", "Period", kShift, "/"},
        SameKey{"US ?", SDLK_SLASH, SDL_SCANCODE_SLASH, KMOD_LSHIFT, "?", "?", "Slash", kShift, "?"},
        SameKey{"German AltGr+9", SDLK_9, SDL_SCANCODE_9, KMOD_RALT | KMOD_MODE, "]", "]", "Digit9", kAltGraph, "]"},
        SameKey{"AltGr seen as Ctrl+Alt", SDLK_0, SDL_SCANCODE_0, KMOD_LCTRL | KMOD_RALT, "}", "}", "Digit0",
                kCtrl | kAlt | kAltGraph, "}"},
        SameKey{"German AltGr+Q", SDLK_q, SDL_SCANCODE_Q, KMOD_RALT, "@", "@", "KeyQ", kAltGraph, "@"},
        SameKey{"keypad +", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NUM, "+", "+", "NumpadAdd", 0, "+"},
        SameKey{"keypad 5 with NumLock", SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NUM, "5", "5", "Numpad5", 0, "5"},
        SameKey{"e acute", SDLK_e, SDL_SCANCODE_E, KMOD_NONE, "\xC3\xA9", "\xC3\xA9", "KeyE", 0, "\x82"},
        SameKey{"euro: no glyph", SDLK_e, SDL_SCANCODE_E, KMOD_RALT, "\xE2\x82\xAC", "\xE2\x82\xAC", "KeyE", kAltGraph, ""},
        SameKey{"Space", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, " ", " ", "Space", 0, " "},
        // Keys without a character.
        SameKey{"Esc", SDLK_ESCAPE, kNone, KMOD_NONE, nullptr, "Escape", "Escape", 0, "\x1B"},
        SameKey{"Enter", SDLK_RETURN, kNone, KMOD_NONE, "\r", "Enter", "Enter", 0, "\r"},
        SameKey{"keypad Enter", SDLK_KP_ENTER, kNone, KMOD_NUM, nullptr, "Enter", "NumpadEnter", 0, "\r"},
        SameKey{"Ctrl+Enter", SDLK_RETURN, kNone, KMOD_LCTRL, nullptr, "Enter", "Enter", kCtrl, "\n"},
        SameKey{"Backspace", SDLK_BACKSPACE, kNone, KMOD_NONE, nullptr, "Backspace", "Backspace", 0, "\b"},
        SameKey{"Tab", SDLK_TAB, kNone, KMOD_NONE, "\t", "Tab", "Tab", 0, "\t"},
        SameKey{"Shift+Tab", SDLK_TAB, kNone, KMOD_LSHIFT, nullptr, "Tab", "Tab", kShift, Scan(15)},
        SameKey{"Up", SDLK_UP, kNone, KMOD_NONE, nullptr, "ArrowUp", "ArrowUp", 0, Scan(72)},
        SameKey{"Down", SDLK_DOWN, kNone, KMOD_NONE, nullptr, "ArrowDown", "ArrowDown", 0, Scan(80)},
        SameKey{"Left", SDLK_LEFT, kNone, KMOD_NONE, nullptr, "ArrowLeft", "ArrowLeft", 0, Scan(75)},
        SameKey{"Right", SDLK_RIGHT, kNone, KMOD_NONE, nullptr, "ArrowRight", "ArrowRight", 0, Scan(77)},
        SameKey{"Ctrl+Left", SDLK_LEFT, kNone, KMOD_LCTRL, nullptr, "ArrowLeft", "ArrowLeft", kCtrl, Scan(115)},
        SameKey{"Ctrl+Right", SDLK_RIGHT, kNone, KMOD_RCTRL, nullptr, "ArrowRight", "ArrowRight", kCtrl, Scan(116)},
        SameKey{"Home", SDLK_HOME, kNone, KMOD_NONE, nullptr, "Home", "Home", 0, Scan(71)},
        SameKey{"End", SDLK_END, kNone, KMOD_NONE, nullptr, "End", "End", 0, Scan(79)},
        SameKey{"PgUp", SDLK_PAGEUP, kNone, KMOD_NONE, nullptr, "PageUp", "PageUp", 0, Scan(73)},
        SameKey{"PgDn", SDLK_PAGEDOWN, kNone, KMOD_NONE, nullptr, "PageDown", "PageDown", 0, Scan(81)},
        SameKey{"Ins", SDLK_INSERT, kNone, KMOD_NONE, nullptr, "Insert", "Insert", 0, Scan(82)},
        SameKey{"Del", SDLK_DELETE, kNone, KMOD_NONE, nullptr, "Delete", "Delete", 0, Scan(83)},
        SameKey{"F1", SDLK_F1, kNone, KMOD_NONE, nullptr, "F1", "F1", 0, Scan(59)},
        SameKey{"F5", SDLK_F5, kNone, KMOD_NONE, nullptr, "F5", "F5", 0, Scan(63)},
        SameKey{"F10", SDLK_F10, kNone, KMOD_NONE, nullptr, "F10", "F10", 0, Scan(68)},
        SameKey{"Shift+F1", SDLK_F1, kNone, KMOD_LSHIFT, nullptr, "F1", "F1", kShift, Scan(84)},
        SameKey{"Ctrl+F1", SDLK_F1, kNone, KMOD_LCTRL, nullptr, "F1", "F1", kCtrl, Scan(94)},
        SameKey{"Alt+F1", SDLK_F1, kNone, KMOD_LALT, nullptr, "F1", "F1", kAlt, Scan(104)},
        SameKey{"Shift+F12", SDLK_F12, kNone, KMOD_LSHIFT, nullptr, "F12", "F12", kShift, Scan(136)},
        // The keypad without NumLock moves the cursor.
        SameKey{"keypad 8", SDLK_KP_8, kNone, KMOD_NONE, nullptr, "ArrowUp", "Numpad8", 0, Scan(72)},
        SameKey{"keypad 3", SDLK_KP_3, kNone, KMOD_NONE, nullptr, "PageDown", "Numpad3", 0, Scan(81)},
        SameKey{"keypad .", SDLK_KP_PERIOD, kNone, KMOD_NONE, nullptr, "Delete", "NumpadDecimal", 0, Scan(83)},
        SameKey{"keypad 5", SDLK_KP_5, kNone, KMOD_NONE, nullptr, "Clear", "Numpad5", 0, ""},
        // Ctrl and Alt combinations, once each, with or without the letter typed as text.
        SameKey{"Alt+D typing d", SDLK_d, SDL_SCANCODE_D, KMOD_LALT, "d", "d", "KeyD", kAlt, Scan(32)},
        SameKey{"Alt+D", SDLK_d, SDL_SCANCODE_D, KMOD_LALT, nullptr, "d", "KeyD", kAlt, Scan(32)},
        SameKey{"German Alt+Z", SDLK_z, SDL_SCANCODE_Y, KMOD_LALT, "z", "z", "KeyY", kAlt, Scan(44)},
        SameKey{"Russian Alt on the A key", 0x444, SDL_SCANCODE_A, KMOD_LALT, "\xD1\x84", "\xD1\x84", "KeyA", kAlt, Scan(30)},
        SameKey{"Alt+1", SDLK_1, SDL_SCANCODE_1, KMOD_LALT, nullptr, "1", "Digit1", kAlt, Scan(120)},
        SameKey{"Ctrl+A", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL, nullptr, "a", "KeyA", kCtrl, "\x01"},
        SameKey{"Ctrl+Shift+A", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL | KMOD_LSHIFT, nullptr, "A", "KeyA", kCtrl | kShift, "\x01"},
        // Keys outside the buffer.
        SameKey{"Ctrl+Pause", SDLK_PAUSE, kNone, KMOD_LCTRL, nullptr, "Pause", "Pause", kCtrl, kBreak},
        SameKey{"Ctrl+ScrollLock", SDLK_SCROLLLOCK, kNone, KMOD_RCTRL, nullptr, "ScrollLock", "ScrollLock", kCtrl, kBreak},
        SameKey{"Ctrl+Break as Cancel", SDLK_CANCEL, kNone, KMOD_LCTRL, nullptr, "Cancel", "Pause", kCtrl, kBreak},
        SameKey{"Pause", SDLK_PAUSE, kNone, KMOD_NONE, nullptr, "Pause", "Pause", 0, kPause},
        SameKey{"ScrollLock", SDLK_SCROLLLOCK, kNone, KMOD_NONE, nullptr, "ScrollLock", "ScrollLock", 0, ""},
        SameKey{"F11", SDLK_F11, kNone, KMOD_NONE, nullptr, "F11", "F11", 0, kFullscreen},
        SameKey{"Alt+Enter", SDLK_RETURN, kNone, KMOD_LALT, nullptr, "Enter", "Enter", kAlt, kFullscreen},
        SameKey{"F12", SDLK_F12, kNone, KMOD_NONE, nullptr, "F12", "F12", 0, kScreenshot},
        SameKey{"Print Screen", SDLK_PRINTSCREEN, kNone, KMOD_NONE, nullptr, "PrintScreen", "PrintScreen", 0, kScreenshot},
        SameKey{"Ctrl+Shift+C", SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL | KMOD_LSHIFT, nullptr, "C", "KeyC", kCtrl | kShift, kCopyText},
        SameKey{"Ctrl+Insert", SDLK_INSERT, kNone, KMOD_RCTRL, nullptr, "Insert", "Insert", kCtrl, kCopyText},
        SameKey{"Ctrl+Alt+Insert", SDLK_INSERT, kNone, KMOD_LCTRL | KMOD_LALT, nullptr, "Insert", "Insert", kCtrl | kAlt, Scan(146)},        SameKey{"Shift alone", SDLK_LSHIFT, kNone, KMOD_LSHIFT, nullptr, "Shift", "ShiftLeft", kShift, ""},
        SameKey{"a dead key", SDLK_UNKNOWN, SDL_SCANCODE_APOSTROPHE, KMOD_NONE, nullptr, "Dead", "Quote", 0, ""}));

// A held key sends a second key-down flagged as a repeat, followed by its text. Both are dropped,
// so the press gives exactly one input, and key 87 stays on it.
TEST(KeyTranslation, SystemRepeatsAndTheirTextAreDropped) {
  KeyTranslator translator;
  std::vector<KeyInput> out;
  // Designated initialisers leave the other key-down fields at their defaults, so this first
  // key-down is not a repeat.
  translator.OnKeyDown({.symbol = U'+', .key = 87}, out);
  translator.OnTextInput("+", out);
  // The same key again, flagged as a system repeat, as the window reports a held key.
  translator.OnKeyDown({.symbol = U'+', .key = 87, .repeat = true}, out);
  translator.OnTextInput("+", out);
  translator.EndOfEvents(out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].press, KeyPress::Character('+'));
  EXPECT_EQ(out[0].key, 87u);  // the key that repeats while held
}

// Text with no key event before it still types, and without EndOfEvents. Each UTF-8 character
// becomes one press: ä as 0x84 and ö as 0x94, four bytes giving two inputs.
TEST(KeyTranslation, TextWithoutAKeyAndTextOfSeveralCharacters) {
  KeyTranslator translator;
  std::vector<KeyInput> out;
  translator.OnTextInput("\xC3\xA4\xC3\xB6", out);  // an input method's "äö"
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].press, KeyPress::Character(0x84));
  EXPECT_EQ(out[1].press, KeyPress::Character(0x94));
  EXPECT_EQ(out[0].key, 0u);  // no single key to repeat
}

// BrowserPhysicalKey turns a code string into a number. The same code must give the same number,
// so a release finds its press; different codes must differ, and a real code is nonzero.
TEST(KeyTranslation, BrowserKeysKeepTheirPlaceForTheirRelease) {
  EXPECT_EQ(BrowserPhysicalKey("KeyA"), BrowserPhysicalKey("KeyA"));
  EXPECT_NE(BrowserPhysicalKey("KeyA"), BrowserPhysicalKey("KeyB"));
  EXPECT_NE(BrowserPhysicalKey("KeyA"), 0u);
  EXPECT_EQ(BrowserPhysicalKey(""), 0u);  // the page's key bar: no key to hold
}

}  // namespace
}  // namespace qv
