/*
 * Checks StripPrefs, which cuts an Amiga card set down to its first 59 pictures or says why it
 * will not. Sets are built in memory with pictures that can be told apart, and the result is
 * checked as raw bytes, as header info and as a decoded sheet. The refusal cases sit close to the
 * limits, so that a check off by one byte shows.
 */
#include "viewer/core/strip_prefs.h"

#include <gtest/gtest.h>

#include "cardset/cardset.h"
#include "tests/support/set_writer.h"
#include "tests/support/temp_path.h"

namespace {

using viewer::StripPrefs;
using viewer::StripRefusal;

// An Amiga set whose every picture differs, so a copy that drops or shifts one shows.
fixture::Bytes amigaSet(int cardCount, bool ham, std::uint32_t cardLength = 0) {
    fixture::AmigaSet set;
    set.planes = 8;
    set.ham = ham;
    set.cardCount = cardCount;
    set.cardLength = cardLength;
    // The blue byte is 3 * i modulo 256, which differs for every entry, so no two palette colours
    // are alike.
    for (int i = 0; i < fixture::amigaPaletteSize(8, ham); ++i) set.palette.push_back(i * 0x010203u);
    for (int n = 0; n < cardCount; ++n) {
        fixture::Codes codes(fixture::kPixels);
        // Picture n starts at code 17 * n modulo 256: 0, 17, 34 and so on, with no repeat within
        // 256 pictures.
        for (int i = 0; i < fixture::kPixels; ++i) codes[i] = static_cast<std::uint8_t>(i * 3 + n * 17);
        set.pictures.push_back(codes);
    }
    return fixture::amigaSet(set);
}

cardset::SheetLoadResult sheetOf(const fixture::Bytes& bytes) {
    const fixture::TempPath path("set.vexa");
    fixture::writeFile(path.str(), bytes);
    return cardset::LoadCardSheet(path.str());
}

TEST(StripPrefsTest, KeepsThePaletteAndTheFirst59PicturesOfA70PictureSet) {
    const fixture::Bytes original = amigaSet(70, false);
    const viewer::StrippedSet stripped = StripPrefs(original);
    ASSERT_EQ(stripped.refusal, StripRefusal::None);

    // 22 + 3 * 256 + 59 * 11440
    ASSERT_EQ(stripped.bytes.size(), 675750u);
    EXPECT_EQ(stripped.bytes[21], 59);
    // The big-endian length leaves out the 22-byte header: 675750 - 22 = 675728, which is 10 *
    // 65536 + 79 * 256 + 144.
    EXPECT_EQ(stripped.bytes[4], 0);
    EXPECT_EQ(stripped.bytes[5], 10);
    EXPECT_EQ(stripped.bytes[6], 79);
    EXPECT_EQ(stripped.bytes[7], 144);
    // Palette and kept pictures must equal the original byte for byte; only the header may differ.
    EXPECT_TRUE(std::equal(stripped.bytes.begin() + 22, stripped.bytes.end(), original.begin() + 22));

    const fixture::TempPath path("stripped.vexa");
    fixture::writeFile(path.str(), stripped.bytes);
    // Read this before calling sheetOf, whose temporary path uses the same per-test folder and
    // removes it, stripped.vexa included.
    const cardset::CardSetInfo info = cardset::ReadCardSetInfo(path.str());
    EXPECT_EQ(info.kind, cardset::InfoKind::Amiga);
    EXPECT_EQ(info.cardCount, 59);
    EXPECT_EQ(info.cardSetLengthLow, 675750u - 22);
    const auto strippedSheet = sheetOf(stripped.bytes);
    const auto originalSheet = sheetOf(original);
    ASSERT_TRUE(strippedSheet.sheet && originalSheet.sheet);
    // The sheets match although the original holds 11 more pictures, so those never reach the
    // decoded pixels.
    EXPECT_EQ(strippedSheet.sheet->pixels, originalSheet.sheet->pixels);
}

TEST(StripPrefsTest, AHoldAndModifySetKeepsItsSmallerPalette) {
    const viewer::StrippedSet stripped = StripPrefs(amigaSet(70, true));
    ASSERT_EQ(stripped.refusal, StripRefusal::None);
    // HAM8 stores 64 colours instead of 256, which makes 675174 bytes.
    EXPECT_EQ(stripped.bytes.size(), 22u + 3 * 64 + 59 * 11440);
    EXPECT_EQ(stripped.bytes[21], 59);
}

TEST(StripPrefsTest, RefusesWhatCannotBeAFaithfulCopy) {
    const fixture::Bytes seventy = amigaSet(70, false);
    const std::size_t strippedLength = 675750;
    // Both cuts keep the header's claim of 70 pictures. What counts is whether the bytes of the
    // first 59 are there, so one byte less turns success into a refusal.
    const fixture::Bytes exactlyEnough(seventy.begin(), seventy.begin() + strippedLength);
    const fixture::Bytes oneShort(seventy.begin(), seventy.begin() + strippedLength - 1);

    struct Case {
        const char* name;
        fixture::Bytes file;
        StripRefusal refusal;
    };
    const Case cases[] = {
        {"file holds just the 59 pictures", exactlyEnough, StripRefusal::None},
        {"file ends inside picture 59", oneShort, StripRefusal::LargerThanFile},
        // 22 + 768 + 59 * 15000 = 885790 still fits the block; 59 * 15300 does not.
        {"long pictures that still fit", amigaSet(60, false, 15000), StripRefusal::None},
        {"pictures too long for the block", amigaSet(60, false, 15300), StripRefusal::LargerThanBlock},
        {"high bytes of the picture length set",
         [&] {
             // Byte 8 is the top byte of the picture length, so 11440 becomes 16788656. That
             // exceeds the file as well as the block, and the block is the reason expected.
             fixture::Bytes lying = seventy;
             lying[8] = 1;
             return lying;
         }(),
         StripRefusal::LargerThanBlock},
        {"a PC set", fixture::pcPalettedSet(fixture::testPictures(57)), StripRefusal::NotAmigaSet},
        {"no card set", fixture::Bytes(1000, 'x'), StripRefusal::NotAmigaSet},
        {"empty file", {}, StripRefusal::NotAmigaSet},
    };
    for (const Case& c : cases) {
        const viewer::StrippedSet stripped = StripPrefs(c.file);
        EXPECT_EQ(stripped.refusal, c.refusal) << c.name;
        // A refused set must come back without bytes, an accepted one with some.
        EXPECT_EQ(stripped.bytes.empty(), c.refusal != StripRefusal::None) << c.name;
    }
}

}  // namespace
