/*
 * Checks the single-card decoders against sets built in memory by the fixture writers, so each
 * expected colour is known from the input. PC cards are compared as whole pictures and as single
 * colour words; Amiga cards are checked for hold-and-modify colours, the restart at each row and
 * the order of the bit planes. The tests pass the layout, such as palette size and plane count, to
 * the decoders themselves instead of having it read from the header.
 */
#include <gtest/gtest.h>

#include "cardset/cardset.h"
#include "platform/byte_order.h"
#include "tests/support/set_writer.h"

using cardset::FileBytes;
using fixture::rgbAt;

namespace {

FileBytes bytesOf(fixture::Bytes bytes) {
    // The length is taken before the move, since a moved-from vector need not keep its size.
    const auto length = bytes.size();
    return FileBytes(std::move(bytes), length);
}

// A failed ASSERT leaves only this helper, so the calling test goes on to its next picture.
void expectPicture(const cardset::CardImage& card, const fixture::Picture& picture) {
    ASSERT_EQ(card.width, 88);
    ASSERT_EQ(card.height, 130);
    for (int y = 0; y < 130; ++y) {
        for (int x = 0; x < 88; ++x) {
            ASSERT_EQ(rgbAt(card.pixels, 88, x, y), fixture::pcPrecision(picture[y * 88 + x])) << x << "," << y;
            ASSERT_EQ(card.pixels[y * 88 + x] >> 24, 0xFFu);
        }
    }
}

TEST(DecodePcCard, PalettedAndDirectPicturesComeBackInFiveBitPrecision) {
    const auto pictures = fixture::testPictures(57);
    const FileBytes paletted = bytesOf(fixture::pcPalettedSet(pictures));
    const FileBytes direct = bytesOf(fixture::pcDirectSet(pictures));
    // These are the first two pictures, one from the middle and the last of the 57.
    for (int n : {0, 1, 30, 56}) {
        expectPicture(cardset::DecodePcCard(paletted, n, true), pictures[n]);
        expectPicture(cardset::DecodePcCard(direct, n, false), pictures[n]);
    }
}

TEST(DecodePcCard, ColourWordsWidenByShiftingAndIgnoreBit15) {
    struct Case {
        std::uint16_t word;
        std::uint32_t rgb;
    };
    // Each five-bit channel is shifted up by 3 without filling the low bits, so full white is
    // 0xF8. In 0x6422 the channels are 25, 1 and 2, which give 0xC8, 0x08 and 0x10.
    const Case cases[] = {
        {0x7FFF, 0xF8F8F8}, {0x8000, 0x000000}, {0xFFFF, 0xF8F8F8}, {0x6422, 0xC80810},
        {0x7C00, 0xF80000}, {0x03E0, 0x00F800}, {0x001F, 0x0000F8},
    };
    for (const Case& c : cases) {
        fixture::Bytes bytes = fixture::pcDirectSet({});
        platform::writeU16LE(bytes, 22 + 4, c.word);
        const auto card = cardset::DecodePcCard(bytesOf(bytes), 0, false);
        EXPECT_EQ(rgbAt(card.pixels, 88, 0, 0), c.rgb) << std::hex << c.word;
        // The next pixel must stay black, which shows that the word coloured one pixel only.
        EXPECT_EQ(rgbAt(card.pixels, 88, 1, 0), 0u);
    }
}

// One row of hold-and-modify codes and the colours they must give.
struct HamCase {
    const char* name;
    int planes;
    std::vector<std::uint8_t> codes;
    std::vector<std::uint32_t> colours;
};

class HoldAndModify : public ::testing::TestWithParam<HamCase> {};

// In Ham6, 0x2F replaces red in entry 0, giving 0xF02030; 0x01 then loads entry 1, and 0x1A
// changes only its blue to 0xA0. In Ham8, 0x3F selects entry 63, beyond the four colours given,
// and comes out black.
TEST_P(HoldAndModify, DecodesTheFirstRow) {
    const HamCase& c = GetParam();
    fixture::AmigaSet set;
    set.planes = c.planes;
    set.ham = true;
    set.cardCount = 1;
    set.palette = {0x102030, 0x405060, 0x708090, 0xA0B0C0};
    fixture::Codes codes(fixture::kPixels, 0);
    std::copy(c.codes.begin(), c.codes.end(), codes.begin());
    set.pictures = {codes};
    const FileBytes bytes = bytesOf(fixture::amigaSet(set));
    const int paletteSize = fixture::amigaPaletteSize(c.planes, true);
    // One plane takes 1430 bytes: 88 pixels are 11 bytes a row, times 130 rows.
    const auto card = cardset::DecodeAmigaCard(bytes, 0, paletteSize, c.planes, true, 1430u * c.planes);
    for (std::size_t x = 0; x < c.colours.size(); ++x) {
        EXPECT_EQ(rgbAt(card.pixels, 88, static_cast<int>(x), 0), c.colours[x]) << "pixel " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HoldAndModify,
    ::testing::Values(
        // Six planes: 0x10 blue, 0x20 red, 0x30 green, four value bits shifted up by 4.
        HamCase{"Ham6", 6, {0x2F, 0x01, 0x1A, 0x37, 0x03}, {0xF02030, 0x405060, 0x4050A0, 0x4070A0, 0xA0B0C0}},
        // Eight planes: 0x40 blue, 0x80 red, 0xC0 green, six value bits shifted up by 2.
        HamCase{"Ham8", 8, {0xBF, 0x02, 0x41, 0xC2, 0x3F}, {0xFC2030, 0x708090, 0x708004, 0x700804, 0x000000}},
        // The held colour starts from palette entry 0, not from the pixel before.
        HamCase{"Ham8FirstPixelHoldsEntry0", 8, {0x40}, {0x102000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeAmigaCard, EveryRowStartsHoldingPaletteEntry0) {
    fixture::AmigaSet set;
    set.planes = 8;
    set.ham = true;
    set.cardCount = 1;
    set.palette = {0x112233, 0xFFFFFF};
    fixture::Codes codes(fixture::kPixels, 0);
    codes[0] = 0x01;          // row 0 starts white
    codes[87] = 0x01;         // and ends white
    codes[88] = 0x80 | 0x10;  // row 1, pixel 0: red replaced, the rest from entry 0
    set.pictures = {codes};
    const auto card = cardset::DecodeAmigaCard(bytesOf(fixture::amigaSet(set)), 0, 64, 8, true, 11440);
    EXPECT_EQ(rgbAt(card.pixels, 88, 87, 0), 0xFFFFFFu);
    // The code's value 0x10 shifted up by 2 is red 0x40. Had white been carried over from row 0,
    // the result would be 0x40FFFF.
    EXPECT_EQ(rgbAt(card.pixels, 88, 0, 1), 0x402233u);
}

TEST(DecodeAmigaCard, PlanesMapToIndexBitsAndTheLeftmostPixelIsTheHighBit) {
    fixture::AmigaSet set;
    set.planes = 3;
    set.cardCount = 2;
    for (int i = 0; i < 8; ++i) set.palette.push_back(static_cast<std::uint32_t>(i) * 0x101010 + 0x000001);
    fixture::Codes codes(fixture::kPixels);
    // Neighbouring pixels run through all eight indices. Adding the row number shifts each row by
    // one; without it every row would be the same, as 88 * 5 is a multiple of 8.
    for (int i = 0; i < fixture::kPixels; ++i) codes[i] = static_cast<std::uint8_t>((i * 5 + i / 88) % 8);
    // Picture 0 is filled with index 7, so decoding it in place of picture 1 shows up at once.
    set.pictures = {fixture::Codes(fixture::kPixels, 7), codes};
    const auto card = cardset::DecodeAmigaCard(bytesOf(fixture::amigaSet(set)), 1, 8, 3, false, 1430 * 3);
    for (int i = 0; i < fixture::kPixels; ++i) {
        ASSERT_EQ(card.pixels[i] & 0xFFFFFF, set.palette[codes[i]]) << i;
    }
}

}  // namespace
