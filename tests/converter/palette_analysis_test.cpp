/*
 * Checks how a 256-entry palette is searched for black, white and red, and how room is made for
 * those it lacks. AnalysePalette changes the palette in place, reports the closest pairs of
 * entries in the slots, and returns the chosen indices with a table that redirects pixels. A
 * missing colour takes over one entry of a close pair, and the pixels of that entry move to its
 * partner. The tests build palettes whose closest pairs are known, then compare indices, colours
 * and redirections.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "converter/core/palette_analysis.h"

using converter::AnalysePalette;
using converter::PairSlots;
using converter::Palette;
using converter::RemapTable;

namespace {

// Packs five bits per channel with red on top; arguments must lie in 0 to 31. word(25, 1, 2) is
// 0x6400 + 0x20 + 2 = 0x6422, the value the tests expect where a missing red is filled in.
constexpr std::uint16_t word(int r, int g, int b) {
    return static_cast<std::uint16_t>(r << 10 | g << 5 | b);
}

// The table for a palette in which no entry was freed: pixels keep their index.
RemapTable identity() {
    RemapTable remap{};
    std::iota(remap.begin(), remap.end(), std::uint8_t{0});
    return remap;
}

// Mid-tone colours, none of them near black, near white or reddish, no two alike.
Palette midTones(int count) {
    Palette palette{};
    // Red follows the low and green the high four bits of i, both from 8 to 23, which keeps up to
    // 256 entries distinct: 37 gives red 13 and green 10. Entries from count on stay 0, which is
    // black.
    for (int i = 0; i < count; ++i) palette[i] = word(8 + i % 16, 8 + (i / 16) % 16, 12);
    return palette;
}

}  // namespace

TEST(AnalysePalette, FullTableWithAllThreeColoursStaysAsItIs) {
    Palette palette = midTones(256);
    palette[3] = word(1, 0, 2);
    palette[1] = word(30, 31, 29);
    palette[88] = word(25, 1, 2);
    const Palette before = palette;
    PairSlots slots{};
    // The border choice moves BorderIndex alone. The same palette can serve twice because the
    // first call must leave it unchanged.
    for (const bool borderWhite : {false, true}) {
        const auto analysis = AnalysePalette(palette, borderWhite, slots);
        EXPECT_EQ(palette, before);
        EXPECT_EQ(analysis.Remap, identity());
        EXPECT_EQ(analysis.BlackIndex, 3);
        EXPECT_EQ(analysis.WhiteIndex, 1);
        EXPECT_EQ(analysis.RedIndex, 88);
        EXPECT_EQ(analysis.BorderIndex, borderWhite ? 1 : 3);
    }
}

TEST(AnalysePalette, MissingRedTakesTheEntryPairedWithBlack) {
    Palette palette = midTones(16);
    palette[0] = word(0, 0, 0);
    palette[15] = word(31, 31, 31);
    PairSlots slots{};
    const auto analysis = AnalysePalette(palette, false, slots);
    EXPECT_EQ(slots[0].distance, 0);
    EXPECT_EQ(slots[0].first, 0);
    // Entries 16 to 255 are all 0 like entry 0, so the closest pairs are (0, 16), (0, 17) and (0,
    // 18), in index order.
    EXPECT_EQ(slots[0].second, 16);
    EXPECT_EQ(slots[1].second, 17);
    EXPECT_EQ(slots[2].second, 18);
    EXPECT_EQ(analysis.BlackIndex, 0);
    EXPECT_EQ(analysis.WhiteIndex, 15);
    EXPECT_EQ(analysis.RedIndex, 16);
    EXPECT_EQ(analysis.BorderIndex, 0);
    EXPECT_EQ(palette[16], 0x6422);
    RemapTable expected = identity();
    // Entry 0 holds black and is kept, so red goes into 16, whose pixels move to the equal entry
    // 0.
    expected[16] = 0;
    EXPECT_EQ(analysis.Remap, expected);
}

TEST(AnalysePalette, WhiteMustBeBrighterThanTwentyNineInEveryChannel) {
    for (const bool brighter : {false, true}) {
        Palette palette{};
        palette[0] = word(0, 0, 0);
        // The two colours differ by one step of blue: 29, 29, 30 is taken as white, while 29 in
        // all three channels is not.
        palette[1] = brighter ? word(29, 29, 30) : word(29, 29, 29);
        palette[2] = word(25, 1, 2);
        PairSlots slots{};
        const auto analysis = AnalysePalette(palette, true, slots);
        if (brighter) {
            EXPECT_EQ(analysis.WhiteIndex, 1);
            // Equal entries are left alone as long as no colour is missing.
            EXPECT_EQ(analysis.Remap, identity());
        } else {
            // (0, 3) is the first pair of equal entries; 0 holds black, so 3 is freed.
            EXPECT_EQ(analysis.WhiteIndex, 3);
            EXPECT_EQ(palette[3], 0x7FFF);
            EXPECT_EQ(analysis.Remap[3], 0);
        }
        EXPECT_EQ(analysis.BorderIndex, analysis.WhiteIndex);
        EXPECT_EQ(analysis.BlackIndex, 0);
        EXPECT_EQ(analysis.RedIndex, 2);
    }
}

TEST(AnalysePalette, ChoosesTheDarkestBlackTheBrightestWhiteAndTheRedNearestTwentyEight) {
    struct Entry {
        int index;
        std::uint16_t colour;
    };
    // Expected indices for a palette in which the entries replace some mid-tones. Reds are ranked
    // by how near their channel sum is to 28. In the third case the sums are 27, 29 and 27: entry
    // 3 replaces 2, but 4 does not replace 3.
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        int black;
        int white;
        int red;
    };
    // Late fallbacks: black 250 (sum 6), white 251 (sum 88), red 252 (sum 33).
    const Case cases[] = {
        {"strictly darker black wins, equal stays",
         {{5, word(1, 1, 1)}, {6, word(0, 1, 1)}, {7, word(1, 0, 1)}, {8, word(2, 2, 3)}},
         6,
         251,
         252},
        {"strictly brighter white wins, equal stays",
         {{5, word(29, 30, 30)}, {6, word(31, 31, 30)}, {7, word(30, 31, 31)}},
         250,
         6,
         252},
        {"equal distance on both sides of 28: the later wins",
         {{2, word(24, 2, 1)}, {3, word(25, 3, 1)}, {4, word(23, 4, 0)}},
         250,
         251,
         3},
        {"equal sums: the first stays", {{2, word(25, 3, 1)}, {3, word(26, 2, 1)}}, 250, 251, 2},
        {"a nearer later one wins", {{2, word(27, 3, 1)}, {3, word(23, 3, 0)}, {4, word(25, 3, 1)}}, 250, 251, 4},
        {"outside the channel ranges",
         {{2, word(28, 1, 0)}, {3, word(25, 0, 2)}, {4, word(25, 1, 3)}, {5, word(23, 1, 0)}},
         250,
         251,
         5},
    };
    // The first three reds of the last case have sums 29, 27 and 29 and would win by distance, yet
    // each has one channel out of range. Entry 5, with sum 24, is 4 away and beats the fallback,
    // which is 5 away.
    for (const Case& c : cases) {
        Palette palette = midTones(256);
        palette[250] = word(2, 2, 2);
        palette[251] = word(29, 29, 30);
        palette[252] = word(27, 4, 2);
        for (const Entry& entry : c.entries) palette[entry.index] = entry.colour;
        PairSlots slots{};
        const auto analysis = AnalysePalette(palette, false, slots);
        EXPECT_EQ(analysis.BlackIndex, c.black) << c.name;
        EXPECT_EQ(analysis.WhiteIndex, c.white) << c.name;
        EXPECT_EQ(analysis.RedIndex, c.red) << c.name;
        // All three colours are present in each case, so nothing may be freed.
        EXPECT_EQ(analysis.Remap, identity()) << c.name;
    }
}

TEST(AnalysePalette, PairDistanceCountsADarkerFirstEntryModulo256) {
    // (1, 2) differ by one step with the first darker: 255, not 1. The closest pairs
    // are (1, 4) at 0 and (2, 4) at 1, where the first is the brighter.
    Palette palette = midTones(256);
    palette[0] = word(0, 0, 0);
    palette[1] = word(20, 20, 20);
    palette[2] = word(20, 20, 21);
    palette[3] = word(20, 21, 20);
    palette[4] = word(20, 20, 20);
    palette[5] = word(25, 1, 2);
    PairSlots slots{};
    const auto analysis = AnalysePalette(palette, false, slots);
    EXPECT_EQ(slots[0].distance, 0);
    EXPECT_EQ(slots[0].first, 1);
    EXPECT_EQ(slots[0].second, 4);
    EXPECT_EQ(slots[1].distance, 1);
    EXPECT_EQ(slots[1].first, 2);
    EXPECT_EQ(slots[1].second, 4);
    // White is the one colour missing. It takes the first entry of the closest pair, as 1 holds
    // none of the three, and the pixels of 1 move to 4.
    EXPECT_EQ(analysis.WhiteIndex, 1);
    EXPECT_EQ(analysis.Remap[1], 4);
}

TEST(AnalysePalette, NeverGivesTwoColoursTheSameEntry) {
    // A full table without any of the three, whose closest pairs all share entry 10:
    // once 10 holds red it is kept, and its partners are freed for white and black.
    Palette palette = midTones(256);
    // Four equal entries give the pairs (10, 11), (10, 12) and (10, 13), which red, white and
    // black use in that order.
    for (int i = 10; i <= 13; ++i) palette[i] = word(12, 12, 13);
    PairSlots slots{};
    const auto analysis = AnalysePalette(palette, true, slots);
    EXPECT_EQ(slots[0].first, 10);
    EXPECT_EQ(slots[2].second, 13);
    EXPECT_EQ(analysis.RedIndex, 10);
    EXPECT_EQ(analysis.WhiteIndex, 12);
    EXPECT_EQ(analysis.BlackIndex, 13);
    EXPECT_EQ(analysis.BorderIndex, 12);
    EXPECT_EQ(palette[10], 0x6422);
    EXPECT_EQ(palette[11], word(12, 12, 13));
    EXPECT_EQ(palette[12], 0x7FFF);
    EXPECT_EQ(palette[13], 0x0000);
    // Pixels of every freed entry go to 11, which keeps the grey.
    for (const int freed : {10, 12, 13}) EXPECT_EQ(analysis.Remap[freed], 11) << freed;
    EXPECT_EQ(analysis.Remap[11], 11);
}

TEST(AnalysePalette, PixelsOfAFreedEntryFollowWhenItsPartnerIsFreedToo) {
    // Red frees 5 for 20; white's pair (20, 30) then frees 20, so the pixels of 5 must
    // move on to 30 rather than show white.
    Palette palette = midTones(256);
    palette[0] = word(0, 0, 0);
    // Blue drops to 2 here because entry 68 would otherwise be (12, 12, 12), equal to entry 5, and
    // would form a closer pair than the intended ones.
    for (int i = 13; i < 256; ++i) palette[i] = word(8 + i % 16, 8 + (i / 16) % 16, 2);
    palette[5] = word(12, 12, 12);
    palette[20] = word(12, 12, 11);
    palette[30] = word(12, 12, 10);
    PairSlots slots{};
    const auto analysis = AnalysePalette(palette, false, slots);
    // The remaining checks make sense only with exactly these two pairs, both one step of blue
    // apart, so the test stops if they differ.
    ASSERT_EQ(slots[0].first, 5);
    ASSERT_EQ(slots[0].second, 20);
    ASSERT_EQ(slots[1].first, 20);
    ASSERT_EQ(slots[1].second, 30);
    EXPECT_EQ(analysis.BlackIndex, 0);
    EXPECT_EQ(analysis.RedIndex, 5);
    EXPECT_EQ(analysis.WhiteIndex, 20);
    EXPECT_EQ(analysis.Remap[5], 30);
    EXPECT_EQ(analysis.Remap[20], 30);
    // Entry 30 now stands for three old entries and must keep its own colour.
    EXPECT_EQ(palette[30], word(12, 12, 10));
}
