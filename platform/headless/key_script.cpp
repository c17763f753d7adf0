// The key script of the headless backend and the snapshot tool.
#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/cp437.h"
#include "platform/headless/headless_backend.h"
#include "platform/keyboard.h"

namespace qv {
namespace {

ScriptedKey Characters(std::string characters) { return {ScriptedKey::Kind::kCharacters, std::move(characters)}; }
// A scan-code key is typed as the byte pair 0, scan code.
ScriptedKey ScanCode(std::uint8_t scan_code) { return Characters(std::string{'\0', static_cast<char>(scan_code)}); }

// Maps the text between braces to a key, with names matched case sensitively. Any unmatched name
// gives nullopt, which ParseKeyScript reports as unknown.
std::optional<ScriptedKey> NamedKey(std::string_view name) {
  struct Named { std::string_view name; std::uint8_t scan_code; };
  static constexpr Named kScanKeys[] = {
      {"Up", scan::kUp},     {"Down", scan::kDown}, {"Left", scan::kLeft}, {"Right", scan::kRight},
      {"Home", scan::kHome}, {"End", scan::kEnd},   {"PgUp", scan::kPgUp}, {"PgDn", scan::kPgDn},
      {"Ins", scan::kIns},   {"Del", scan::kDel},   {"F11", scan::kF11},   {"F12", scan::kF12}};
  if (name == "Esc") return Characters("\x1B");
  if (name == "Enter") return Characters("\r");
  if (name == "Backspace") return Characters("\b");
  if (name == "Tab") return Characters("\t");
  // Break and Pause type no characters. Pressing them sets or flips keyboard flags instead.
  if (name == "Break") return ScriptedKey{ScriptedKey::Kind::kBreak, {}};
  if (name == "Pause") return ScriptedKey{ScriptedKey::Kind::kPause, {}};
  for (const Named& key : kScanKeys) {
    if (name == key.name) return ScanCode(key.scan_code);
  }
  // The name must be 'F' followed by a decimal 1..10 with nothing left over, and name[1] != '0'
  // refuses F0 and F01. For example, F7 gives kF1 + 6. F11 and F12 are matched by the table
  // instead.
  if (name.size() == 2 || name.size() == 3) {  // F1..F10
    int number = 0;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    if (name[0] == 'F' && error == std::errc{} && end == name.data() + name.size() && number >= 1 &&
        number <= 10 && name[1] != '0') {
      return ScanCode(static_cast<std::uint8_t>(scan::kF1 + number - 1));
    }
  }
  // Only Alt with one upper-case letter is accepted, as in {Alt+D}.
  if (name.size() == 5 && name.substr(0, 4) == "Alt+" && name[4] >= 'A' && name[4] <= 'Z') {
    return ScanCode(scan::AltLetter(name[4]));
  }
  // {#65} types code 65. {#256}, {#-1} and {#6x} fall through to nullopt.
  if (name.size() >= 2 && name[0] == '#') {  // {#N}: one character code, decimal
    int code = 0;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), code);
    if (error == std::errc{} && end == name.data() + name.size() && code >= 0 && code <= 255) {
      return Characters(std::string(1, static_cast<char>(code)));
    }
  }
  return std::nullopt;
}

// The length of the UTF-8 sequence that starts with `lead` (1 for a stray byte: Utf8ToCp437 refuses it).
std::size_t Utf8Length(unsigned char lead) {
  // For example, lead 0xE2 gives 3. Continuation bytes 0x80..0xBF count as 1, so the converter
  // sees a lone stray byte.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

// Reads the script left to right, giving one key per character, per "{{" or per braced name. It
// stops at the first error, with a message naming the 1-based position or the bad name.
std::optional<std::vector<ScriptedKey>> ParseKeyScript(std::string_view script, std::string& error) {
  std::vector<ScriptedKey> keys;
  std::size_t pos = 0;
  while (pos < script.size()) {
    if (script.substr(pos, 2) == "{{") {
      keys.push_back(Characters("{"));
      pos += 2;
    } else if (script[pos] == '{') {
      const std::size_t close = script.find('}', pos);
      if (close == std::string_view::npos) {
        error = "unclosed \"{\" at position " + std::to_string(pos + 1) + " (write \"{{\" for a literal \"{\")";
        return std::nullopt;
      }
      // The name runs up to the first '}', so it cannot contain '}', and "{}" gives an empty name
      // that matches no key.
      const std::string_view name = script.substr(pos + 1, close - pos - 1);
      const auto key = NamedKey(name);
      if (!key) {
        error = "unknown key name \"{" + std::string(name) + "}\"";
        return std::nullopt;
      }
      keys.push_back(*key);
      pos = close + 1;
    } else {
      // A sequence cut short by the script's end is clipped to the bytes that remain, and
      // Utf8ToCp437 then refuses it.
      const std::size_t length = std::min(Utf8Length(static_cast<unsigned char>(script[pos])), script.size() - pos);
      const auto code = Utf8ToCp437(script.substr(pos, length));
      if (!code) {
        error = "character at position " + std::to_string(pos + 1) + " is not valid UTF-8 or has no code page 437 code";
        return std::nullopt;
      }
      keys.push_back(Characters(*code));
      pos += length;
    }
  }
  return keys;
}

// The same parse, with the error message discarded.
std::optional<std::vector<ScriptedKey>> ParseKeyScript(std::string_view script) {
  std::string error;
  return ParseKeyScript(script, error);
}

}  // namespace qv
