/*
 * Checks ParseKeyScript, which turns a key script into ScriptedKey values. Plain characters stand
 * for themselves. A braced name becomes a control character, an extended key, a break or a pause.
 * "{{" is a literal brace and "{#n}" is byte n. Non-ASCII UTF-8 becomes its code page 437 code.
 * Bad scripts give nullopt and fill the error text.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"

namespace qv {
namespace {

using Kind = ScriptedKey::Kind;

ScriptedKey Chars(std::string characters) { return {Kind::kCharacters, std::move(characters)}; }
// An extended key is a zero byte followed by its scan code, so Scan(72) is the two bytes 0 and 72.
ScriptedKey Scan(int scan_code) { return Chars(std::string{'\0', static_cast<char>(scan_code)}); }

struct ScriptCase {
  const char* script;
  std::vector<ScriptedKey> keys;
};

class KeyScriptParses : public testing::TestWithParam<ScriptCase> {};

// Each ScriptCase pairs a script with the exact key list it must parse into.
TEST_P(KeyScriptParses, IntoTheseKeys) {
  const auto keys = ParseKeyScript(GetParam().script);
  ASSERT_TRUE(keys.has_value()) << GetParam().script;
  EXPECT_EQ(*keys, GetParam().keys) << GetParam().script;
}

// "{{" uses up both braces, so "{{Esc}" types E, s, c and } as plain characters. A lone "}" needs
// no escape. "{#n}" accepts decimal 0 to 255, so "{#0}" gives a one-byte string holding zero.
INSTANTIATE_TEST_SUITE_P(
    Scripts, KeyScriptParses,
    testing::Values(
        ScriptCase{"", {}},
        ScriptCase{"+-/?", {Chars("+"), Chars("-"), Chars("/"), Chars("?")}},
        ScriptCase{"{Esc}{Enter}{Backspace}{Tab}", {Chars("\x1B"), Chars("\r"), Chars("\b"), Chars("\t")}},
        ScriptCase{"{Up}{Down}{Left}{Right}", {Scan(72), Scan(80), Scan(75), Scan(77)}},
        ScriptCase{"{Home}{End}{PgUp}{PgDn}{Ins}{Del}", {Scan(71), Scan(79), Scan(73), Scan(81), Scan(82), Scan(83)}},
        ScriptCase{"{F1}{F5}{F10}{F11}{F12}", {Scan(59), Scan(63), Scan(68), Scan(133), Scan(134)}},
        ScriptCase{"{Alt+Q}{Alt+P}{Alt+A}{Alt+L}{Alt+Z}{Alt+M}", {Scan(16), Scan(25), Scan(30), Scan(38), Scan(44), Scan(50)}},
        ScriptCase{"{Break}{Pause}", {ScriptedKey{Kind::kBreak, {}}, ScriptedKey{Kind::kPause, {}}}},
        ScriptCase{"{#0}{#65}{#255}", {Chars(std::string(1, '\0')), Chars("A"), Chars("\xFF")}},
        ScriptCase{"{{", {Chars("{")}},
        ScriptCase{"{{Esc}", {Chars("{"), Chars("E"), Chars("s"), Chars("c"), Chars("}")}},
        ScriptCase{"}", {Chars("}")}},
        ScriptCase{"a}b", {Chars("a"), Chars("}"), Chars("b")}},
        // Beyond ASCII: the code page 437 code of the character.
        ScriptCase{"\xC3\xA9\xC2\xBB", {Chars("\x82"), Chars("\xAF")}}));

TEST(KeyScript, RefusesBadScriptsWithAReason) {
  // Names are case-sensitive. Function keys run from 1 to 12 with no leading zero. Alt
  // combinations take only capital letters. The number form must be decimal and within 0 to 255.
  for (const char* bad : {"{", "a{Esc", "{esc}", "{ESC}", "{}", "{F0}", "{F13}", "{F01}", "{Alt+1}", "{Alt+a}",
                          "{#}", "{#256}", "{#-1}", "{#6x}", "{Shift}", "\xFF", "\xE2\x82\xAC" /* euro */}) {
    std::string error;
    EXPECT_EQ(ParseKeyScript(bad, error), std::nullopt) << bad;
    // The error text must say something for every refusal, not only the return value.
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace
}  // namespace qv
