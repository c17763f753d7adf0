#include "art/title_glyphs.h"

#include <array>

namespace qv {
namespace {

// --- Row 1: slanted 45 degrees, 29 px high. Each start corner is the glyph's top-left; the
// fill leaves the pen 4 px short of the next glyph's start corner (after U, also 2 px lower,
// along the slant, where the rest of the word stands).
constexpr TitleGlyph kSlantQ{"Q", "r32 d8 g14 f3 d3 l41 u8 e20",
                             "bf2 bd4 r20 d4 g8 h6 l8 f10 l20 u4 e12 bh2 bu4",
                             "bf2 p4,10 bh2 br40"};
constexpr TitleGlyph kSlantU{"U", "r8 g18 d4 r17 e22 r8 g28 l29 u8 e20", "",
                             "bf2 p4,10 bh2 br41 bg2"};
constexpr TitleGlyph kSlantO{"O", "r29 d8 g20 l29 u8 e20",
                             "bf2 bd4 r17 d4 g12 l17 u4 e12 bh2 bu4", "bf2 p4,10 bh2 br41"};
constexpr TitleGlyph kSlantR{"R", "r30 d7 g9 d12 l9 u12 l20 g12 l8 e28",
                             "bf3 bd2 r17 d4 g2 l21 e6 bh3 bu2", "bf2 p4,10 bh2 br34"};
// The V's left arm and the R's leg both stand upright, so the V is set 7 px closer to the R
// (and leaves the pen 7 px further on) to keep the word's gaps even.
constexpr TitleGlyph kSlantV{"V", "r7 d18 r4 e18 r8 g28 l9 u28", "", "bf2 p4,10 bh2 br48"};
constexpr TitleGlyph kSlantA{"A", "r27 d10 g18 l8 e10 l21 g10 l8 e28",
                             "bf2 bd4 r15 d6 l21 e6 bh2 bu4", "bf2 p4,10 bh2 br41"};
constexpr TitleGlyph kSlantN{"N", "r10 d19 e19 r8 g28 l10 u19 g19 l8 e28", "",
                             "bf2 p4,10 bh2 br41"};
constexpr TitleGlyph kSlantE{"E", "r37 g6 l29 g5 r19 g5 l19 g6 r29 g6 l37 e28", "",
                             "bf2 p4,10 bh2"};

constexpr std::array kQuorvane{
    PlacedGlyph{&kSlantQ, GlyphPlacement::kRowStart, 0, 0, ""},
    PlacedGlyph{&kSlantU, GlyphPlacement::kStep, 4, 0, ""},
    PlacedGlyph{&kSlantO, GlyphPlacement::kStep, 4, 0, ""},
    PlacedGlyph{&kSlantR, GlyphPlacement::kStep, 4, 0, ""},
    PlacedGlyph{&kSlantV, GlyphPlacement::kStep, 4, 0, ""},
    PlacedGlyph{&kSlantA, GlyphPlacement::kStep, 4, 0, ""},
    PlacedGlyph{&kSlantN, GlyphPlacement::kStep, 4, 0, ""},
    PlacedGlyph{&kSlantE, GlyphPlacement::kStep, 4, 0, ""},
};

// --- Rows 2 and 3: upright, 64 px high, stems 16 px, bars 12 px, corners cut by 4 or 8.
// The start corner is the top-left one, or the end of its cut for C and W; the fill leaves
// the pen on the glyph's top-right edge (2 px beyond it in row 3), 8 px short of the next one.
constexpr TitleGlyph kUprightC{"C", "r42 f8 d4 l38 g4 d32 f4 r38 d4 g8 l42 h8 u48 e8", "",
                               "bf4 p9,12 bh4 br50"};
constexpr TitleGlyph kUprightY{"Y", "r18 f14 e14 r18 g24 d36 g4 l8 h4 u36 h24", "",
                               "bf4 br4 p9,12 bl4 bh4 br64"};
constexpr TitleGlyph kUprightB{"B", "r48 f8 d14 g4 f8 d22 g8 l52 u64",
                               "bf12 br4 r20 f4 d6 l24 u10 bh12 bl4 "
                               "bf16 bd18 r24 f4 d10 g4 l24 u18 bh16 bu18",
                               "bf4 p9,12 bh4 br60"};
constexpr TitleGlyph kUprightNarrowE{"E", "r56 d12 l40 d10 r32 d12 l32 d18 r40 d12 l56 u64", "",
                                     "bf4 p9,12 bh4 br56"};
// The R leaves the pen above the hyphen's start corner, level with the bar.
constexpr TitleGlyph kUprightR{"R", "r48 f8 d18 g8 l16 f30 l16 h30 d30 l16 u64",
                               "bf12 br4 r20 f4 d6 l24 u10 bh12 bl4", "bf4 p9,12 bh4 br62 bd22"};
constexpr TitleGlyph kHyphenBar{"-", "r68 d12 l68 u12", "", "bf4 p9,12 bh4"};

constexpr TitleGlyph kUprightW{
    "W", "r10 d48 f4 r10 e4 u24 e4 r10 f4 d24 f4 r10 e4 u48 r10 f8 d48 g8 l74 h8 u48 e8", "",
    "bf4 p9,12 bh4 br84"};
constexpr TitleGlyph kUprightWideE{"E", "r64 d12 l48 d10 r36 d12 l36 d18 r48 d12 l64 u64", "",
                                   "bf4 p9,12 bh4 br66"};
constexpr TitleGlyph kUprightK{"K", "r16 d24 e24 r24 g28 d8 f28 l24 h24 d24 l16 u64", "",
                               "bf4 p9,12 bh4 br66"};
// The L leaves the pen at the foot of its cut top-right corner, from where the small y is
// placed.
constexpr TitleGlyph kUprightL{"L", "r12 f4 d48 r36 d12 l52 u64", "", "bf4 p9,12 bh4 br12 bf4"};
// Drawn at three-quarter size: every count is a multiple of 4 so that no move truncates.
constexpr TitleGlyph kSmallY{"y", "r16 d20 r16 u20 r16 d44 g4 l36 h4 u8 r28 u4 l28 h4 u28", "",
                             "bf4 p1,12 bh4"};

constexpr std::array kCyber{
    PlacedGlyph{&kUprightC, GlyphPlacement::kStep, 0, 0, ""},
    PlacedGlyph{&kUprightY, GlyphPlacement::kStep, 8, 0, ""},
    PlacedGlyph{&kUprightB, GlyphPlacement::kStep, 8, 0, ""},
    PlacedGlyph{&kUprightNarrowE, GlyphPlacement::kStep, 8, 0, ""},
    PlacedGlyph{&kUprightR, GlyphPlacement::kStep, 8, 0, ""},
    PlacedGlyph{&kHyphenBar, GlyphPlacement::kStep, 8, 0, ""},
};

constexpr std::array kWeekly{
    PlacedGlyph{&kUprightW, GlyphPlacement::kStep, 0, 0, ""},
    PlacedGlyph{&kUprightWideE, GlyphPlacement::kStep, 8, 0, ""},
    PlacedGlyph{&kUprightWideE, GlyphPlacement::kStep, 8, 0, ""},
    PlacedGlyph{&kUprightK, GlyphPlacement::kStep, 8, 0, ""},
    PlacedGlyph{&kUprightL, GlyphPlacement::kStep, 8, 0, ""},
    // The scale 3/4 set here stays in force for the rest of the title.
    PlacedGlyph{&kSmallY, GlyphPlacement::kStep, 44, 24, "s3"},
};

}  // namespace

const TitleRow& TitleRowQuorvane() {
  static constexpr TitleRow kRow{168, 22, 10, 10, kQuorvane};
  return kRow;
}

const TitleRow& TitleRowCyber() {
  static constexpr TitleRow kRow{40, 88, 7, 12, kCyber};
  return kRow;
}

const TitleRow& TitleRowWeekly() {
  static constexpr TitleRow kRow{120, 174, 7, 12, kWeekly};
  return kRow;
}

}  // namespace qv
