/*
 * Tests ParseKeyScript, which turns a key script into KeyPress values, or into nullopt plus a
 * non-empty error. Plain characters become character presses. Named keys in braces become
 * characters, scan codes or the Break, Pause and Close presses, with modifiers. {#n} gives the
 * character with decimal code n, and "{{" gives a literal brace. Char, Chars and Scan build the
 * expected presses for comparison.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "frontends/headless/headless_backend.h"
#include "machine/keyboard.h"

namespace qv {
namespace {

// The cast to uint8_t turns chars above 0x7F, such as '\xFF', into codes 128 to 255 instead of
// negative values.
KeyPress Char(char c) { return KeyPress::Character(static_cast<std::uint8_t>(c)); }
std::vector<KeyPress> Chars(std::string_view text) {
  std::vector<KeyPress> keys;
  for (const char c : text) keys.push_back(Char(c));
  return keys;
}
KeyPress Scan(int scan_code) { return KeyPress::ScanCode(static_cast<std::uint8_t>(scan_code)); }

struct ScriptCase {
  const char* script;
  std::vector<KeyPress> keys;
};

// Names each parameterized case by its quoted script instead of gtest's byte dump.
void PrintTo(const ScriptCase& c, std::ostream* out) { *out << "\"" << c.script << "\""; }


class KeyScriptParses : public testing::TestWithParam<ScriptCase> {};

TEST_P(KeyScriptParses, IntoTheseKeys) {
  const auto keys = ParseKeyScript(GetParam().script);
  ASSERT_TRUE(keys.has_value()) << GetParam().script;
  EXPECT_EQ(*keys, GetParam().keys) << GetParam().script;
}

// A lone "}" is plain text, and "{{Esc}" is a brace followed by the plain characters "Esc}".
// {Ctrl+Pause} gives the same Break press as {Break}.
INSTANTIATE_TEST_SUITE_P(
    Scripts, KeyScriptParses,
    testing::Values(
        ScriptCase{"", {}},
        ScriptCase{"+-/?", Chars("+-/?")},
        ScriptCase{"{Esc}{Enter}{Backspace}{Tab}{Space}", Chars("\x1B\r\b\t ")},
        ScriptCase{"{Up}{Down}{Left}{Right}", {Scan(72), Scan(80), Scan(75), Scan(77)}},
        ScriptCase{"{Home}{End}{PgUp}{PgDn}{Ins}{Del}", {Scan(71), Scan(79), Scan(73), Scan(81), Scan(82), Scan(83)}},
        ScriptCase{"a{Close}", {KeyPress::Character('a'), KeyPress::Close()}},  // the window closed
        ScriptCase{"{F1}{F5}{F10}{Shift+F12}", {Scan(59), Scan(63), Scan(68), Scan(136)}},
        ScriptCase{"{Alt+Q}{Alt+P}{Alt+A}{Alt+L}{Alt+Z}{Alt+M}", {Scan(16), Scan(25), Scan(30), Scan(38), Scan(44), Scan(50)}},
        // Modifiers, through the same translation as the window's and the browser's keys.
        ScriptCase{"{Shift+Tab}{Ctrl+Left}{Ctrl+PgDn}{Alt+1}{Alt+0}", {Scan(15), Scan(115), Scan(118), Scan(120), Scan(129)}},
        ScriptCase{"{Shift+F1}{Ctrl+F1}{Alt+F1}{Shift+Alt+F10}", {Scan(84), Scan(94), Scan(104), Scan(113)}},
        ScriptCase{"{Ctrl+A}{Ctrl+Z}{Ctrl+Enter}{Ctrl+Backspace}", Chars("\x01\x1A\n\x7F")},
        ScriptCase{"{Break}{Ctrl+Pause}{Pause}", {KeyPress::Break(), KeyPress::Break(), KeyPress::Pause()}},
        ScriptCase{"{#0}{#65}{#255}", {Char('\0'), Char('A'), Char('\xFF')}},
        ScriptCase{"{{", Chars("{")},
        ScriptCase{"{{Esc}", Chars("{Esc}")},
        ScriptCase{"}", Chars("}")},
        ScriptCase{"a}b", Chars("a}b")},
        // Beyond ASCII: the code page 437 code of the character.
        ScriptCase{"\xC3\xA9\xC2\xBB", Chars("\x82\xAF")}));

// Each script here is refused: names are case-sensitive, F keys run from 1 to 12 without a leading
// zero, and Alt takes uppercase letters only. A modifier needs a key, and {#n} needs decimal 0 to
// 255.
TEST(KeyScript, RefusesBadScriptsWithAReason) {
  for (const char* bad : {"{", "a{Esc", "{esc}", "{ESC}", "{}", "{F0}", "{F13}", "{F01}", "{Alt+a}", "{Alt+}", "{A}",
                          "{Shift}", "{Alt+Alt+D}", "{Shift+Break}", "{#}", "{#256}", "{#-1}", "{#6x}", "\xFF",
                          "\xE2\x82\xAC" /* euro */,
                          // The window's own keys (full screen, screenshot, copy) type nothing for the reader.
                          "{F11}", "{Alt+Enter}", "{F12}", "{Ctrl+Shift+C}", "{Ctrl+Ins}", "{Ctrl+1}"}) {
    // A fresh error string for each script, so a message left over from an earlier one cannot pass
    // the check.
    std::string error;
    EXPECT_EQ(ParseKeyScript(bad, error), std::nullopt) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace
}  // namespace qv
