/*
 * Translates one browser KeyboardEvent into the shared KeyDown form. A key that OnlyCodePoint
 * accepts becomes a typed character with its combination letter, symbol and UTF-8 text. Any other
 * key is looked up by name in a table of current and older browser names, and stays ignored if
 * absent. The physical key is a hash of the event's code, so a release finds its press.
 */
#include "frontends/browser_keys.h"

namespace qv {
namespace {

struct NamedBrowserKey { std::string_view key; KeyName name; };
// Names are matched exactly, case included; the older spellings map to the same KeyName as the
// current ones.
constexpr NamedBrowserKey kNamedKeys[] = {
    {"Escape", KeyName::kEscape},     {"Enter", KeyName::kEnter},         {"Backspace", KeyName::kBackspace},
    {"Tab", KeyName::kTab},           {"ArrowUp", KeyName::kUp},          {"ArrowDown", KeyName::kDown},
    {"ArrowLeft", KeyName::kLeft},    {"ArrowRight", KeyName::kRight},    {"Home", KeyName::kHome},
    {"End", KeyName::kEnd},           {"PageUp", KeyName::kPageUp},       {"PageDown", KeyName::kPageDown},
    {"Insert", KeyName::kInsert},     {"Delete", KeyName::kDelete},       {"F1", KeyName::kF1},
    {"F2", KeyName::kF2},             {"F3", KeyName::kF3},               {"F4", KeyName::kF4},
    {"F5", KeyName::kF5},             {"F6", KeyName::kF6},               {"F7", KeyName::kF7},
    {"F8", KeyName::kF8},             {"F9", KeyName::kF9},               {"F10", KeyName::kF10},
    {"F11", KeyName::kF11},           {"F12", KeyName::kF12},             {"Pause", KeyName::kPause},
    {"ScrollLock", KeyName::kScrollLock}, {"Cancel", KeyName::kCancel}, {"PrintScreen", KeyName::kPrintScreen},
    // Older browsers' names.
    {"Esc", KeyName::kEscape},        {"Up", KeyName::kUp},               {"Down", KeyName::kDown},
    {"Left", KeyName::kLeft},         {"Right", KeyName::kRight},         {"Del", KeyName::kDelete},
    {"Scroll", KeyName::kScrollLock},
};

// The layout's letter or digit, else the letter at the key's place on a US keyboard.
char CombinationLetter(std::string_view key, std::string_view code) {
  // A one-character key on the layout wins: "A" (Shift held) gives 'a' and "5" gives '5'; anything
  // else, such as "é" or "+", falls back to the code.
  if (key.size() == 1) {
    const char c = key[0];
    if (c >= 'a' && c <= 'z') return c;
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    if (c >= '0' && c <= '9') return c;
  }
  // Only codes of the form "KeyX" give a letter: "KeyQ" gives 'q' whatever the layout typed, while
  // "Digit1" or "Numpad8" give 0.
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
    return static_cast<char>(code[3] - 'A' + 'a');
  }
  return 0;
}

}  // namespace

BrowserKeyDown TranslateBrowserKeyDown(std::string_view key, std::string_view code, std::uint8_t modifiers,
                                       bool repeat) {
  BrowserKeyDown result;
  KeyDown& down = result.down;
  down.key = BrowserPhysicalKey(code);
  down.modifiers = modifiers;
  down.repeat = repeat;
  // A key whose OnlyCodePoint is nonzero counts as a typed character; its text is the key exactly
  // as the browser gave it.
  if (OnlyCodePoint(key) != 0) {
    down.name = KeyName::kCharacter;
    down.letter = CombinationLetter(key, code);
    down.symbol = OnlyCodePoint(key);
    result.text = std::string(key);
    return result;
  }
  down.name = KeyName::kIgnored;  // modifiers alone, dead keys, "Clear" (the keypad's centre), ...
  // The loop does not stop at a match, but no name appears twice in the table, so at most one
  // entry matches.
  for (const NamedBrowserKey& named : kNamedKeys) {
    if (key == named.key) down.name = named.name;
  }
  return result;
}

PhysicalKey BrowserPhysicalKey(std::string_view code) {
  if (code.empty()) return 0;
  // FNV-1a over the code's bytes: the same code always gives the same number, so a press and its
  // release agree.
  PhysicalKey hash = 2166136261u;  // FNV-1a: a number per name, stable for the whole run
  for (const char c : code) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  // 0 is kept for an empty code, so a hash that happens to be 0 is moved to 1.
  return hash == 0 ? 1 : hash;
}

}  // namespace qv
