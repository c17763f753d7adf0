/*
 * Checks the conversion between code page 437 bytes and Unicode. Single codes are looked up in
 * both directions, every nonzero byte makes a round trip through UTF-8, and UTF-8 that is
 * malformed or has no code page 437 glyph gives nullopt.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Cp437, GlyphsOfTheCodesTheReaderPrints) {
  struct Case { std::uint8_t code; char32_t unicode; };
  for (const Case c : {Case{176, U'\u2591'}, Case{178, U'\u2593'}, Case{174, U'\u00AB'},
                       Case{175, U'\u00BB'}, Case{254, U'\u25A0'}, Case{201, U'\u2554'},
                       Case{196, U'\u2500'}, Case{223, U'\u2580'}, Case{1, U'\u263A'},
                       Case{127, U'\u2302'}, Case{'A', U'A'}}) {
    // Streaming the code makes a failing case name its byte as a number.
    EXPECT_EQ(Cp437ToUnicode(c.code), c.unicode) << int(c.code);
    EXPECT_EQ(UnicodeToCp437(c.unicode), c.code) << int(c.code);
  }
}

TEST(Cp437, RoundTripsEveryCodeThroughUtf8) {
  std::string all;
  // Builds codes 1 to 255 in order; code 0 is left out of the string.
  for (int code = 1; code < 256; ++code) all += static_cast<char>(code);
  EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(all)), all);
}

TEST(Cp437, RefusesMalformedUtf8AndForeignCharacters) {
  // Covers truncated sequences, an overlong form, a byte never valid in UTF-8, and a well-formed
  // character with no glyph in the code page.
  for (const char* bad : {"\xC3", "\xE2\x94", "\xC0\xAF", "\xFF", "\xE2\x82\xAC" /* euro sign */}) {
    EXPECT_EQ(Utf8ToCp437(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace qv
