/*
 * Checks the conversions between code page 437 and Unicode. Single codes are checked both ways,
 * whole strings through UTF-8, and the `_cp437` literal is checked at compile time. Then the step
 * decoder `NextUtf8`, on which the string conversions rest, is tested with its helpers
 * `OnlyCharacter` and `AppendUtf8`. A failed decode yields `std::nullopt` at every level, never a
 * guessed character.
 */
#include "charset/cp437.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace qv {
namespace {

// Each pair is checked in both directions, so for these codes the mapping must be one-to-one. Code
// 1 and code 127 must come back as glyphs and not as control characters.
TEST(Cp437, GlyphsOfTheCodesTheReaderPrints) {
  struct Case { std::uint8_t code; char32_t unicode; };
  for (const Case c : {Case{176, U'\u2591'}, Case{178, U'\u2593'}, Case{174, U'\u00AB'},
                       Case{175, U'\u00BB'}, Case{254, U'\u25A0'}, Case{201, U'\u2554'},
                       Case{196, U'\u2500'}, Case{223, U'\u2580'}, Case{1, U'\u263A'},
                       Case{127, U'\u2302'}, Case{'A', U'A'}}) {
    EXPECT_EQ(Cp437ToUnicode(c.code), c.unicode) << int(c.code);
    EXPECT_EQ(UnicodeToCp437(c.unicode), c.code) << int(c.code);
  }
}

// All codes from 1 to 255 go into one string, which must survive the trip to UTF-8 and back byte
// for byte.
TEST(Cp437, RoundTripsEveryCodeThroughUtf8) {
  std::string all;
  for (int code = 1; code < 256; ++code) all += static_cast<char>(code);
  EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(all)), all);
}

// One bad or unmappable character is enough for the whole string to give `std::nullopt`. Nothing
// is dropped or replaced.
TEST(Cp437, RefusesMalformedUtf8AndForeignCharacters) {
  for (const char* bad : {"\xC3", "\xE2\x94", "\xC0\xAF", "\xFF", "\xE2\x82\xAC" /* euro sign */}) {
    EXPECT_EQ(Utf8ToCp437(bad), std::nullopt) << bad;
  }
}

// Literals are converted while the program compiles; one that cannot be does not compile.
static_assert("»P«"_cp437 == "\xAFP\xAE");
static_assert("╔═╗ ░▓"_cp437 == "\xC9\xCD\xBB \xB0\xB2");
// An empty literal stays empty and is still a compile-time value.
static_assert(""_cp437.empty());
// A `char32_t` literal gives one `char`, not a string.
static_assert(U'■'_cp437 == '\xFE');
static_assert(U'A'_cp437 == 'A');

// Each step of the one decoder: the character and how many bytes it took; a bad sequence is
// skipped as a whole, never as nothing.
struct Utf8Case {
  // Printed by `PrintTo` in place of the raw bytes when a case fails.
  const char* what;
  std::string_view text;
  std::optional<char32_t> code_point;
  // The number of bytes the step consumed. It is at least 1 even for a bad sequence, so a loop
  // over the text always moves on.
  std::size_t length;
};

// gtest finds this overload by argument-dependent lookup and uses it to name a failing parameter.
void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.what; }

class Utf8Steps : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Steps, TakeOneCharacterOrSkipABadSequence) {
  const Utf8Case& c = GetParam();
  // Decoding always starts at offset 0. The trailing bytes in "Ab" or "\xC2\xBBx" show that a step
  // stops at its own length.
  const Utf8Step step = NextUtf8(c.text, 0);
  EXPECT_EQ(step.code_point, c.code_point);
  EXPECT_EQ(step.length, c.length);
}

// The bad cases fix how much is skipped. A stray continuation or an invalid lead takes 1 byte, and
// a sequence cut short at the end takes the 2 bytes that are there. A broken continuation takes
// all 3 declared bytes, even though the last two are 'A'.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Steps,
    testing::Values(Utf8Case{"ASCII", "Ab", U'A', 1}, Utf8Case{"two bytes", "\xC2\xBBx", U'\u00BB', 2},
                    Utf8Case{"three bytes", "\xE2\x96\x93", U'\u2593', 3},
                    Utf8Case{"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
                    Utf8Case{"stray continuation", "\x80" "A", std::nullopt, 1},
                    Utf8Case{"lead without a sequence", "\xFF" "A", std::nullopt, 1},
                    Utf8Case{"cut short at the end", "\xE2\x94", std::nullopt, 2},
                    Utf8Case{"broken continuation", "\xE2\x41\x41", std::nullopt, 3},
                    Utf8Case{"overlong", "\xC0\xAF", std::nullopt, 2},
                    Utf8Case{"surrogate", "\xED\xA0\x80", std::nullopt, 3}));

// Only text that is exactly one complete character gives a value. Two characters, empty text or a
// truncated sequence give `std::nullopt`.
TEST(Utf8, OnlyCharacterIsOneWholeCharacter) {
  EXPECT_EQ(OnlyCharacter("\xC3\xA9"), U'\u00E9');
  EXPECT_EQ(OnlyCharacter("ab"), std::nullopt);
  EXPECT_EQ(OnlyCharacter(""), std::nullopt);
  EXPECT_EQ(OnlyCharacter("\xC3"), std::nullopt);
}

// One code point of each encoded length, 1 to 4 bytes, is appended in turn to the same string.
TEST(Utf8, AppendsEachLength) {
  std::string text;
  for (const char32_t c : {U'A', U'\u00BB', U'\u2593', U'\U0001F600'}) AppendUtf8(text, c);
  EXPECT_EQ(text, "A\xC2\xBB\xE2\x96\x93\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace qv
