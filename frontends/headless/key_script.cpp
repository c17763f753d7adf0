// The key script of the headless backend and the snapshot tool.
#include <algorithm>
#include <charconv>
#include <utility>

#include "charset/cp437.h"
#include "frontends/headless/headless_backend.h"
#include "machine/keyboard.h"

namespace qv {
namespace {

// Names match exactly and with case, once the modifier prefixes are removed: "esc" is an unknown
// name. "Space" and "Break" are not listed because NamedKey handles them itself.
struct ScriptKeyName { std::string_view name; KeyName key; };
constexpr ScriptKeyName kKeyNames[] = {
    {"Esc", KeyName::kEscape}, {"Enter", KeyName::kEnter}, {"Backspace", KeyName::kBackspace},
    {"Tab", KeyName::kTab},    {"Up", KeyName::kUp},        {"Down", KeyName::kDown},
    {"Left", KeyName::kLeft},  {"Right", KeyName::kRight},  {"Home", KeyName::kHome},
    {"End", KeyName::kEnd},    {"PgUp", KeyName::kPageUp},  {"PgDn", KeyName::kPageDown},
    {"Ins", KeyName::kInsert}, {"Del", KeyName::kDelete},   {"Pause", KeyName::kPause},
    {"F1", KeyName::kF1},      {"F2", KeyName::kF2},        {"F3", KeyName::kF3},
    {"F4", KeyName::kF4},      {"F5", KeyName::kF5},        {"F6", KeyName::kF6},
    {"F7", KeyName::kF7},      {"F8", KeyName::kF8},        {"F9", KeyName::kF9},
    {"F10", KeyName::kF10},    {"F11", KeyName::kF11},      {"F12", KeyName::kF12},
};

// Prefixes may come in any order, since NamedKey keeps passing over all three until none matches.
struct ScriptModifier { std::string_view prefix; std::uint8_t bit; };
constexpr ScriptModifier kModifiers[] = {{"Shift+", kShift}, {"Ctrl+", kCtrl}, {"Alt+", kAlt}};

// The key a {Name} stands for, or nullopt with `error` set.
std::optional<ScriptedStroke> NamedKey(std::string_view name, std::string& error) {
  // Built before the prefixes are stripped, so an error quotes the name as the script wrote it.
  const std::string quoted = "{" + std::string(name) + "}";
  ScriptedStroke stroke;
  stroke.kind = ScriptedStroke::Kind::kKey;
  KeyDown& down = stroke.down;
  // The bit test strips each prefix once: "Shift+Shift+A" leaves "Shift+A", which is unknown. The
  // strict size test leaves a bare "Alt+" unstripped, so it too is unknown.
  for (bool found = true; found;) {
    found = false;
    for (const ScriptModifier& modifier : kModifiers) {
      if (name.size() > modifier.prefix.size() && name.substr(0, modifier.prefix.size()) == modifier.prefix &&
          !(down.modifiers & modifier.bit)) {
        down.modifiers |= modifier.bit;
        name.remove_prefix(modifier.prefix.size());
        found = true;
      }
    }
  }
  const auto named = std::find_if(std::begin(kKeyNames), std::end(kKeyNames),
                                  [name](const ScriptKeyName& key) { return key.name == name; });
  const bool letter_or_digit = name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'));
  // Break is taken only without prefixes. {Ctrl+Break} strips to "Break", which is not in
  // kKeyNames, and is refused as unknown.
  if (name == "Break" && down.modifiers == kNoModifier) {
    down.name = KeyName::kPause;  // Ctrl+Break: Ctrl with the Pause key
    down.modifiers = kCtrl;
  } else if (name == "Space") {
    stroke.text = " ";
  } else if (named != std::end(kKeyNames)) {
    down.name = named->key;
  } else if (letter_or_digit && down.modifiers != kNoModifier) {
    down.letter = static_cast<char>(name[0] >= 'A' && name[0] <= 'Z' ? name[0] - 'A' + 'a' : name[0]);
    // What a window system types with it: the letter, unless Ctrl makes it a control code.
    if (!(down.modifiers & kCtrl)) {
      // Text is the uppercase letter with Shift, the digit for a digit, else the lowercase letter.
      // For {Alt+D} the text "d" matches the pending letter, so only Alt+D's scan code results.
      stroke.text = std::string(1, (down.modifiers & kShift) || name[0] < 'A' ? name[0] : down.letter);
    }
  } else {
    error = "unknown key name \"" + quoted + "\"";
    return std::nullopt;
  }
  // Validates through the shared translator: exactly one kPress must come out. {F11} gives a
  // window key, and {Ctrl+1} gives nothing, since a digit makes no Ctrl combination and Ctrl
  // leaves no text; both are refused.
  const auto inputs = TranslateKeyPress(down, stroke.text);
  if (inputs.size() != 1 || inputs[0].kind != KeyInput::Kind::kPress) {
    error = "\"" + quoted + "\" types nothing for the reader";
    return std::nullopt;
  }
  return stroke;
}

// {#N}: one character code, decimal.
std::optional<ScriptedStroke> CodeKey(std::string_view name) {
  int code = 0;
  // Parses the digits after '#'. A sign, a space or trailing text fails, so {#65} is accepted but
  // {#-1} and {#65x} are not.
  const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), code);
  if (name.size() < 2 || error != std::errc{} || end != name.data() + name.size() || code < 0 || code > 255) {
    return std::nullopt;
  }
  ScriptedStroke stroke;
  stroke.kind = ScriptedStroke::Kind::kCode;
  stroke.code = static_cast<std::uint8_t>(code);
  return stroke;
}

ScriptedStroke Typed(std::string_view utf8, std::uint8_t code) {
  ScriptedStroke stroke;
  stroke.text = std::string(utf8);
  stroke.code = code;
  return stroke;
}

}  // namespace

std::optional<std::vector<ScriptedStroke>> ParseKeyStrokes(std::string_view script, std::string& error) {
  std::vector<ScriptedStroke> strokes;
  std::size_t pos = 0;
  while (pos < script.size()) {
    // Checked before the single '{', so "{{" never opens a name.
    if (script.substr(pos, 2) == "{{") {
      strokes.push_back(Typed("{", '{'));
      pos += 2;
    } else if (script[pos] == '{') {
      // A name ends at the first '}', so no name can contain one.
      const std::size_t close = script.find('}', pos);
      if (close == std::string_view::npos) {
        // Positions in messages count bytes from 1.
        error = "unclosed \"{\" at position " + std::to_string(pos + 1) + " (write \"{{\" for a literal \"{\")";
        return std::nullopt;
      }
      const std::string_view name = script.substr(pos + 1, close - pos - 1);
      std::optional<ScriptedStroke> stroke;
      // Matched before any modifiers are stripped, so {Shift+Close} is an unknown name.
      if (name == "Close") {
        stroke.emplace();
        stroke->kind = ScriptedStroke::Kind::kClose;
      } else if (!name.empty() && name[0] == '#') {
        stroke = CodeKey(name);
        if (!stroke) error = "\"{" + std::string(name) + "}\" is not a character code 0 to 255";
      } else {
        stroke = NamedKey(name, error);
      }
      if (!stroke) return std::nullopt;
      strokes.push_back(std::move(*stroke));
      pos = close + 1;
    } else {
      const Utf8Step step = NextUtf8(script, pos);
      const auto code = step.code_point ? UnicodeToCp437(*step.code_point) : std::nullopt;
      if (!code) {
        error = "character at position " + std::to_string(pos + 1) + " is not valid UTF-8 or has no code page 437 code";
        return std::nullopt;
      }
      // Keeps the original UTF-8 bytes as text beside the converted code; a lone '}' takes this
      // path too.
      strokes.push_back(Typed(script.substr(pos, step.length), *code));
      pos += step.length;
    }
  }
  return strokes;
}

KeyPress PressOf(const ScriptedStroke& stroke) {
  // at(0) depends on NamedKey having checked for exactly one input, so a stroke must come from a
  // script that parsed.
  if (stroke.kind == ScriptedStroke::Kind::kKey) return TranslateKeyPress(stroke.down, stroke.text).at(0).press;
  if (stroke.kind == ScriptedStroke::Kind::kClose) return KeyPress::Close();
  // kTyped and kCode strokes both type their code as a plain character.
  return KeyPress::Character(stroke.code);
}

std::optional<std::vector<KeyPress>> ParseKeyScript(std::string_view script, std::string& error) {
  const auto strokes = ParseKeyStrokes(script, error);
  if (!strokes) return std::nullopt;
  std::vector<KeyPress> keys;
  keys.reserve(strokes->size());
  for (const ScriptedStroke& stroke : *strokes) keys.push_back(PressOf(stroke));
  return keys;
}

std::optional<std::vector<KeyPress>> ParseKeyScript(std::string_view script) {
  // For callers that need only success or failure; the message is discarded.
  std::string error;
  return ParseKeyScript(script, error);
}

}  // namespace qv
