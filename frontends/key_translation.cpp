/*
 * Turns the key and text events of any front end into what the PC keyboard receives.
 * KeyTranslator::OnKeyDown handles every key without a character itself: control characters, scan
 * codes from the function-key arithmetic and the navigation table, Break, Pause and the window's
 * own keys. It then marks the text that may follow as swallowed. A character key leaves its
 * character to OnTextInput, which converts the text to code page 437. A Ctrl or Alt letter
 * combination waits in pending_combination_ until the next key event, its text or EndOfEvents
 * settles it, so a caller must call EndOfEvents whenever no event is waiting.
 */
#include "frontends/key_translation.h"

#include <string>

#include "charset/cp437.h"
#include "machine/keyboard.h"

namespace qv {
namespace {

KeyInput Press(KeyPress press, PhysicalKey key) { return {KeyInput::Kind::kPress, press, key}; }
// The cast to uint8_t keeps control characters such as '\x7F' as their codes.
KeyInput Character(char c, PhysicalKey key) { return Press(KeyPress::Character(static_cast<std::uint8_t>(c)), key); }
KeyInput ScanCode(std::uint8_t scan_code, PhysicalKey key) { return Press(KeyPress::ScanCode(scan_code), key); }

// PC scan codes of the keys without a character, plain and with Ctrl.
struct NavigationKey { KeyName name; std::uint8_t plain; std::uint8_t with_ctrl; };
// Row order does not matter; the Ctrl column is taken whenever Ctrl is held, whatever Shift or Alt
// add.
constexpr NavigationKey kNavigationKeys[] = {
    {KeyName::kUp, scan::kUp, 141},          {KeyName::kDown, scan::kDown, 145},
    {KeyName::kLeft, scan::kLeft, 115},      {KeyName::kRight, scan::kRight, 116},
    {KeyName::kHome, scan::kHome, 119},      {KeyName::kEnd, scan::kEnd, 117},
    {KeyName::kPageUp, scan::kPgUp, 132},    {KeyName::kPageDown, scan::kPgDn, 118},
    {KeyName::kInsert, scan::kIns, 146},     {KeyName::kDelete, scan::kDel, 147},
};

// F1..F10: plain 59.., Shift 84.., Ctrl 94.., Alt 104..; F11 and F12 133.., 135.., 137.., 139..
std::optional<std::uint8_t> FunctionKeyScanCode(KeyName name, std::uint8_t modifiers) {
  // Relies on kF1..kF12 being consecutive in KeyName, so number runs 1..12.
  if (name < KeyName::kF1 || name > KeyName::kF12) return std::nullopt;
  const int number = static_cast<int>(name) - static_cast<int>(KeyName::kF1) + 1;
  // Alt outranks Ctrl, which outranks Shift: Ctrl+Alt+F2 takes the Alt column. Shift+F3 gives 84 +
  // 3 - 1 = 86, and Alt+F12 gives 139 + 12 - 11 = 140.
  const int variant = (modifiers & kAlt) ? 3 : (modifiers & kCtrl) ? 2 : (modifiers & kShift) ? 1 : 0;
  static constexpr std::uint8_t kFirstF1[] = {scan::kF1, 84, 94, 104};
  static constexpr std::uint8_t kFirstF11[] = {scan::kF11, 135, 137, 139};
  if (number <= 10) return static_cast<std::uint8_t>(kFirstF1[variant] + number - 1);
  return static_cast<std::uint8_t>(kFirstF11[variant] + number - 11);
}

std::optional<KeyInput> Combination(const KeyDown& key) {
  const bool ctrl = key.modifiers & kCtrl;
  const bool alt = key.modifiers & kAlt;
  const char letter = key.letter;
  // Ctrl+Alt and AltGr type the layout's third characters: the text decides.
  if (ctrl == alt || (key.modifiers & kAltGraph) || letter == 0) return std::nullopt;
  if (alt) {
    if (letter >= 'a' && letter <= 'z') return ScanCode(scan::AltLetter(letter), key.key);
    if (letter < '0' || letter > '9') return std::nullopt;
    // Alt+1..9, 0: scan codes 120..129.
    return ScanCode(static_cast<std::uint8_t>(letter == '0' ? 129 : 120 + (letter - '1')), key.key);
  }
  // Ctrl+a gives character 1 and Ctrl+c gives 3; Ctrl with a digit yields no combination.
  if (letter >= 'a' && letter <= 'z') return Character(static_cast<char>(letter - 'a' + 1), key.key);
  return std::nullopt;
}

}  // namespace

char32_t OnlyCodePoint(std::string_view utf8) { return OnlyCharacter(utf8).value_or(0); }

namespace {

// Folds only ASCII A..Z; other code points compare as they are.
char32_t LowerCase(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

}  // namespace

// Emits the held combination at most once, then clears it.
void KeyTranslator::FlushPending(std::vector<KeyInput>& out) {
  if (pending_combination_) out.push_back(*pending_combination_);
  pending_combination_.reset();
}

void KeyTranslator::OnKeyDown(const KeyDown& key, std::vector<KeyInput>& out) {
  // A new key event means no text came for the previous combination, so that combination is typed
  // before this key.
  FlushPending(out);
  text_key_ = 0;
  swallow_next_text_ = true;  // every branch but the last handles the key itself
  // A system repeat yields nothing, and because swallow_next_text_ is already set, its text is
  // dropped as well.
  if (key.repeat) return;     // repeats are made like a PC's, not taken from the system

  const std::uint8_t mods = key.modifiers;
  const bool ctrl = mods & kCtrl;
  const bool alt = mods & kAlt;
  const bool shift = mods & kShift;

  switch (key.name) {
    case KeyName::kIgnored:
      return;
    case KeyName::kCancel:
      // PhysicalKey 0, so Break never repeats.
      out.push_back(Press(KeyPress::Break(), 0));
      return;
    case KeyName::kPause:
    case KeyName::kScrollLock:
      // Ctrl turns Pause and Scroll Lock into Break; Scroll Lock without Ctrl yields nothing.
      if (ctrl) out.push_back(Press(KeyPress::Break(), 0));
      else if (key.name == KeyName::kPause) out.push_back(Press(KeyPress::Pause(), 0));
      return;
    case KeyName::kF11:
      out.push_back({KeyInput::Kind::kToggleFullscreen, {}, 0});
      return;
    case KeyName::kPrintScreen:
      out.push_back({KeyInput::Kind::kScreenshot, {}, 0});
      return;
    case KeyName::kF12:
      // F12 alone is the screenshot; with Shift, Ctrl or Alt it is the PC's key as ever.
      if (mods == kNoModifier) {
        out.push_back({KeyInput::Kind::kScreenshot, {}, 0});
        return;
      }
      // F12 with a modifier goes on to FunctionKeyScanCode below.
      break;
    case KeyName::kInsert:
      // Copy text only when Ctrl is the sole modifier among Ctrl, Shift and Alt; Ctrl+Shift+Ins
      // falls through to the navigation table's Ctrl code.
      if ((mods & (kCtrl | kShift | kAlt)) == kCtrl) {
        out.push_back({KeyInput::Kind::kCopyText, {}, 0});
        return;
      }
      break;
    case KeyName::kEnter:
      // Alt wins over Ctrl: Ctrl+Alt+Enter toggles full screen.
      if (alt) out.push_back({KeyInput::Kind::kToggleFullscreen, {}, 0});
      else out.push_back(Character(ctrl ? '\n' : '\r', key.key));
      return;
    case KeyName::kEscape:
      out.push_back(Character('\x1B', key.key));
      return;
    case KeyName::kBackspace:
      out.push_back(Character(ctrl ? '\x7F' : '\b', key.key));
      return;
    case KeyName::kTab:
      out.push_back(shift ? ScanCode(scan::kShiftTab, key.key) : Character('\t', key.key));
      return;
    case KeyName::kCharacter:
      // Exactly Ctrl and Shift: adding Alt or AltGr makes it an ordinary key again.
      if (key.letter == 'c' && (mods & (kCtrl | kShift | kAlt | kAltGraph)) == (kCtrl | kShift)) {
        out.push_back({KeyInput::Kind::kCopyText, {}, 0});
        return;
      }
      // swallow_next_text_ is cleared so that the combination's text reaches OnTextInput, which
      // decides the combination.
      if (const auto combination = Combination(key)) {
        pending_combination_ = *combination;
        pending_letter_ = key.letter;
        pending_symbol_ = key.symbol;
        swallow_next_text_ = false;
        return;
      }
      // A character key: its character arrives as text.
      swallow_next_text_ = false;
      // Remembered so that a single character of text from this key can repeat while the key is
      // held.
      text_key_ = key.key;
      return;
    default:
      break;
  }
  // Reached by F1..F10, by F12 with a modifier, by Insert other than Ctrl+Ins, and by the
  // navigation keys.
  if (const auto function = FunctionKeyScanCode(key.name, mods)) {
    out.push_back(ScanCode(*function, key.key));
    return;
  }
  for (const NavigationKey& nav : kNavigationKeys) {
    if (key.name == nav.name) {
      out.push_back(ScanCode(ctrl ? nav.with_ctrl : nav.plain, key.key));
      return;
    }
  }
}

void KeyTranslator::OnTextInput(std::string_view utf8, std::vector<KeyInput>& out) {
  // Only the one text event after a handled key is dropped; any later text is typed.
  if (swallow_next_text_) {
    swallow_next_text_ = false;
    return;
  }
  if (pending_combination_) {
    // The key's own letter or unshifted character, compared without case, confirms the
    // combination: Alt+D typing "d" or "D" yields only Alt+D's scan code. Any other text drops the
    // combination and is typed.
    const char32_t typed = LowerCase(OnlyCodePoint(utf8));
    const bool own_letter = typed != 0 && (typed == static_cast<char32_t>(pending_letter_) || typed == LowerCase(pending_symbol_));
    if (own_letter) {
      FlushPending(out);
      return;
    }
    pending_combination_.reset();  // AltGr: the text is what was typed
  }
  // One key per character; text of several characters (an input method) does not repeat.
  std::vector<std::uint8_t> characters;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Utf8Step step = NextUtf8(utf8, pos);
    const auto code = step.code_point ? UnicodeToCp437(*step.code_point) : std::nullopt;
    // Control codes below 32 and characters without a code page 437 code are dropped silently.
    if (code && *code >= 32) characters.push_back(*code);
    pos += step.length;
  }
  // Text of several characters is given key 0, so none of its characters repeats.
  const PhysicalKey key = characters.size() == 1 ? text_key_ : 0;
  for (const std::uint8_t c : characters) out.push_back(Press(KeyPress::Character(c), key));
  // Cleared so that a later text event without a key event of its own cannot claim this key.
  text_key_ = 0;
}

void KeyTranslator::EndOfEvents(std::vector<KeyInput>& out) { FlushPending(out); }

void KeyTranslator::Reset() {
  // Drops a waiting combination without typing it, unlike EndOfEvents.
  pending_combination_.reset();
  swallow_next_text_ = false;
  text_key_ = 0;
}

// Runs a fresh translator so that no state from earlier presses leaks in. With empty text,
// EndOfEvents alone settles a combination: Ctrl+C with no text still types character 3.
std::vector<KeyInput> TranslateKeyPress(const KeyDown& key, std::string_view text) {
  KeyTranslator translator;
  std::vector<KeyInput> out;
  translator.OnKeyDown(key, out);
  if (!text.empty()) translator.OnTextInput(text, out);
  translator.EndOfEvents(out);
  return out;
}

}  // namespace qv
