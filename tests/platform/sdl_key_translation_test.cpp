/*
 * Checks KeyTranslator, which turns SDL key-down and text-input events into KeyInput values.
 * Printable characters come from the text event, converted to code page 437. Keys without a
 * character come from keycode and modifiers as control bytes or zero-plus-scan-code pairs. Some
 * keys become break, pause or fullscreen inputs. Press feeds one key-down, then its optional text,
 * then EndOfEvents, in the order a batch of events arrives. Typed keeps only the character inputs.
 */
#include "platform/sdl/key_translation.h"

#include <gtest/gtest.h>

namespace qv::sdl {
namespace {

using Kind = KeyInput::Kind;

// What one key press gives: its key event, then the text the system typed for it (if any).
std::vector<KeyInput> Press(SDL_Keycode keycode, SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE,
                            const char* text = nullptr, KeyTranslator* shared = nullptr) {
  KeyTranslator own;
  // A shared translator carries its state across presses; otherwise each press starts fresh.
  KeyTranslator& translator = shared ? *shared : own;
  std::vector<KeyInput> out;
  // The last field false marks a real press; true marks a system repeat.
  translator.OnKeyDown({keycode, scancode, modifiers, false}, out);
  if (text != nullptr) translator.OnTextInput(text, out);
  translator.EndOfEvents(out);
  return out;
}

std::string Typed(const std::vector<KeyInput>& inputs) {
  std::string typed;
  for (const auto& input : inputs) {
    if (input.kind == Kind::kCharacters) typed += input.characters;
  }
  return typed;
}

// The physical key of a key without a character (the tests need no key table for the others).
SDL_Scancode ScancodeOf(SDL_Keycode keycode) {
  // For keys without a character, an SDL keycode is the scancode with SDLK_SCANCODE_MASK set, so
  // clearing the mask gives the scancode back.
  return (keycode & SDLK_SCANCODE_MASK) ? static_cast<SDL_Scancode>(keycode & ~SDLK_SCANCODE_MASK) : SDL_SCANCODE_UNKNOWN;
}

std::string Scan(int code) { return std::string{'\0', static_cast<char>(code)}; }

// The character comes from the text, not from the keycode or the physical key. So the German "+"
// on the right-bracket key still types "+". AltGr, whether reported as right Alt with Mode or as
// Ctrl+Alt, still types its text. A euro sign has no code page 437 glyph, so nothing is typed.
TEST(SdlKeyTranslation, PrintableKeysComeFromTextOnAnyLayout) {
  struct Case { SDL_Keycode keycode; SDL_Scancode scancode; Uint16 modifiers; const char* text; std::string typed; };
  const Case cases[] = {
      {SDLK_PLUS, SDL_SCANCODE_RIGHTBRACKET, KMOD_NONE, "+", "+"},              // German "+" key
      {SDLK_EQUALS, SDL_SCANCODE_EQUALS, KMOD_LSHIFT, "+", "+"},                // US Shift+=
      {SDLK_MINUS, SDL_SCANCODE_6, KMOD_NONE, "-", "-"},                        // French "-" on the 6 key
      {SDLK_7, SDL_SCANCODE_7, KMOD_LSHIFT, "/", "/"},                          // German Shift+7
      {SDLK_COLON, SDL_SCANCODE_PERIOD, KMOD_LSHIFT, "/", "/"},                 // French Shift+:
      {SDLK_SLASH, SDL_SCANCODE_SLASH, KMOD_LSHIFT, "?", "?"},
      {SDLK_9, SDL_SCANCODE_9, KMOD_RALT | KMOD_MODE, "]", "]"},                 // German AltGr+9
      {SDLK_0, SDL_SCANCODE_0, KMOD_LCTRL | KMOD_RALT, "}", "}"},               // AltGr seen as Ctrl+Alt
      {SDLK_q, SDL_SCANCODE_Q, KMOD_RALT, "@", "@"},                            // German AltGr+Q
      {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NUM, "+", "+"},
      {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, KMOD_NONE, "-", "-"},
      {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, KMOD_NONE, "/", "/"},
      {SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NUM, "5", "5"},
      {SDLK_e, SDL_SCANCODE_E, KMOD_NONE, "\xC3\xA9", "\x82"},                   // é in code page 437
      {SDLK_a, SDL_SCANCODE_A, KMOD_NONE, "\xE2\x82\xAC", ""},                   // euro: no glyph, nothing typed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Typed(Press(c.keycode, c.scancode, c.modifiers, c.text)), c.typed) << c.text;
  }
}

// Esc, Enter, Backspace and Tab are single control bytes. The other keys give zero plus a scan
// code that changes with the modifier: F1 is 59, Shift+F1 84, Ctrl+F1 94, Alt+F1 104, and
// Shift+Tab is 15.
TEST(SdlKeyTranslation, KeysWithoutACharacter) {
  struct Case { SDL_Keycode keycode; Uint16 modifiers; std::string typed; };
  const Case cases[] = {
      {SDLK_ESCAPE, KMOD_NONE, "\x1B"}, {SDLK_RETURN, KMOD_NONE, "\r"}, {SDLK_KP_ENTER, KMOD_NUM, "\r"},
      {SDLK_BACKSPACE, KMOD_NONE, "\b"}, {SDLK_TAB, KMOD_NONE, "\t"}, {SDLK_TAB, KMOD_LSHIFT, Scan(15)},
      {SDLK_UP, KMOD_NONE, Scan(72)},   {SDLK_DOWN, KMOD_NONE, Scan(80)}, {SDLK_LEFT, KMOD_NONE, Scan(75)},
      {SDLK_RIGHT, KMOD_NONE, Scan(77)}, {SDLK_HOME, KMOD_NONE, Scan(71)}, {SDLK_END, KMOD_NONE, Scan(79)},
      {SDLK_PAGEUP, KMOD_NONE, Scan(73)}, {SDLK_PAGEDOWN, KMOD_NONE, Scan(81)},
      {SDLK_INSERT, KMOD_NONE, Scan(82)}, {SDLK_DELETE, KMOD_NONE, Scan(83)},
      {SDLK_F1, KMOD_NONE, Scan(59)},   {SDLK_F5, KMOD_NONE, Scan(63)},  {SDLK_F10, KMOD_NONE, Scan(68)},
      {SDLK_F12, KMOD_NONE, Scan(134)}, {SDLK_F1, KMOD_LSHIFT, Scan(84)}, {SDLK_F1, KMOD_LCTRL, Scan(94)},
      {SDLK_F1, KMOD_LALT, Scan(104)},  {SDLK_LEFT, KMOD_LCTRL, Scan(115)},
      // The keypad follows NumLock: without it, its keys move the cursor; with it, digits come as text.
      {SDLK_KP_8, KMOD_NONE, Scan(72)}, {SDLK_KP_2, KMOD_NONE, Scan(80)}, {SDLK_KP_7, KMOD_NONE, Scan(71)},
      {SDLK_KP_3, KMOD_NONE, Scan(81)}, {SDLK_KP_0, KMOD_NONE, Scan(82)}, {SDLK_KP_PERIOD, KMOD_NONE, Scan(83)},
      {SDLK_KP_5, KMOD_NONE, ""},       {SDLK_KP_8, KMOD_NUM, ""},
  };
  for (const Case& c : cases) {
    // No text is passed, so only the key event can type anything.
    EXPECT_EQ(Typed(Press(c.keycode, ScancodeOf(c.keycode), c.modifiers)), c.typed)
        << "keycode " << c.keycode << " modifiers " << c.modifiers;
  }
}

// An Alt combination gives its scan code exactly once, whether or not the system also sends the
// letter as text.
TEST(SdlKeyTranslation, AltAndCtrlCombinationsGiveTheirCodesOnce) {
  // X11 also types the letter for Alt+D; it must not arrive as well.
  EXPECT_EQ(Typed(Press(SDLK_d, SDL_SCANCODE_D, KMOD_LALT, "d")), Scan(32));
  EXPECT_EQ(Typed(Press(SDLK_d, SDL_SCANCODE_D, KMOD_LALT)), Scan(32));
  // The scan code follows the letter the keycode names, not the physical key: the German Z sits on
  // the Y scancode and still gives 44.
  EXPECT_EQ(Typed(Press(SDLK_z, SDL_SCANCODE_Y, KMOD_LALT, "z")), Scan(44));  // German: the key marked Z
  EXPECT_EQ(Typed(Press(SDLK_1, SDL_SCANCODE_1, KMOD_LALT)), Scan(120));
  // Ctrl with a letter gives the control byte, Ctrl+A being 1, and Ctrl+Enter gives a line feed
  // instead of the carriage return.
  EXPECT_EQ(Typed(Press(SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL)), "\x01");
  EXPECT_EQ(Typed(Press(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LCTRL)), "\n");
}

TEST(SdlKeyTranslation, KeysOutsideTheBuffer) {
  const auto only = [](const std::vector<KeyInput>& inputs) {
    // Yields kCharacters whenever there is not exactly one input, so zero or several inputs fail
    // every expectation below.
    return inputs.size() == 1 ? inputs[0].kind : Kind::kCharacters;
  };
  // Break comes from Ctrl+Pause, Ctrl+ScrollLock or Cancel. Pause alone pauses. F11 and Alt with
  // either Enter toggle fullscreen. ScrollLock alone gives nothing.
  EXPECT_EQ(only(Press(SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_LCTRL)), Kind::kBreak);
  EXPECT_EQ(only(Press(SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, KMOD_RCTRL)), Kind::kBreak);
  EXPECT_EQ(only(Press(SDLK_CANCEL, SDL_SCANCODE_CANCEL)), Kind::kBreak);
  EXPECT_EQ(only(Press(SDLK_PAUSE, SDL_SCANCODE_PAUSE)), Kind::kPause);
  EXPECT_EQ(only(Press(SDLK_F11, SDL_SCANCODE_F11)), Kind::kToggleFullscreen);
  EXPECT_EQ(only(Press(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT)), Kind::kToggleFullscreen);
  EXPECT_EQ(only(Press(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_RALT)), Kind::kToggleFullscreen);
  EXPECT_TRUE(Press(SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK).empty());
}

TEST(SdlKeyTranslation, SystemRepeatsAndTheirTextAreDropped) {
  KeyTranslator translator;
  std::vector<KeyInput> out;
  translator.OnKeyDown({SDLK_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NONE, false}, out);
  translator.OnTextInput("+", out);
  // The second key-down is flagged as a system repeat, and neither it nor the text that follows it
  // may add an input.
  translator.OnKeyDown({SDLK_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NONE, true}, out);
  translator.OnTextInput("+", out);
  translator.EndOfEvents(out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].characters, "+");
  EXPECT_EQ(out[0].physical_key, SDL_SCANCODE_KP_PLUS);  // the key that repeats while held
}

// Text with no key before it, such as an input method's, splits into one input per character. ä
// becomes 0x84 and ö becomes 0x94.
TEST(SdlKeyTranslation, TextWithoutAKeyAndTextOfSeveralCharacters) {
  KeyTranslator translator;
  std::vector<KeyInput> out;
  translator.OnTextInput("\xC3\xA4\xC3\xB6", out);  // an input method's "äö"
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].characters, "\x84");
  EXPECT_EQ(out[1].characters, "\x94");
  EXPECT_EQ(out[0].physical_key, SDL_SCANCODE_UNKNOWN);  // no single key to repeat
}

}  // namespace
}  // namespace qv::sdl
