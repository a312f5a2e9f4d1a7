/*
 * Checks what the library reports about a card set file short of its full sheet: the preview
 * picture and the facts in the header. The tests build sets in memory, change single header bytes
 * where a case needs it, store them under a temporary path and read them back by that path.
 */
#include <gtest/gtest.h>

#include "cardset/cardset.h"
#include "tests/support/set_writer.h"
#include "tests/support/temp_path.h"

namespace {

std::string written(const fixture::TempPath& path, const fixture::Bytes& bytes) {
    fixture::writeFile(path.str(), bytes);
    return path.str();
}

TEST(LoadCardPreview, ShowsTheFirstFaceOfEitherVariant) {
    const fixture::TempPath path("set.vxc");
    const auto pictures = fixture::testPictures(57);
    for (const auto& bytes : {fixture::pcPalettedSet(pictures), fixture::pcDirectSet(pictures)}) {
        const auto preview = cardset::LoadCardPreview(written(path, bytes));
        ASSERT_TRUE(preview);
        ASSERT_EQ(preview->pixels.size(), 88u * 130u);
        // The step of 97 is 88 + 9, so each sample lies 9 columns further on. As 9 and 88 share no
        // factor, the 118 samples reach every column of the picture.
        for (int i = 0; i < 88 * 130; i += 97)
            ASSERT_EQ(preview->pixels[i] & 0xFFFFFF, fixture::pcPrecision(pictures[1][i]));
    }

    fixture::AmigaSet set;
    set.planes = 4;
    set.cardCount = 59;
    set.palette = {0, 0x111111, 0x222222, 0x333333, 0x444444};
    // Picture n is solid in code n % 5, so the 0x333333 expected below is entry 3, the colour of
    // picture 3.
    for (int n = 0; n < 59; ++n)
        set.pictures.push_back(fixture::Codes(fixture::kPixels, static_cast<std::uint8_t>(n % 5)));
    const auto preview = cardset::LoadCardPreview(written(path, fixture::amigaSet(set)));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->pixels[0] & 0xFFFFFF, 0x333333u);
}

TEST(LoadCardPreview, ReadsOnlyTheFirst200000Bytes) {
    // With 8 planes and a cardLength of 67000 the fourth picture starts past the first
    // 200,000 bytes and comes out in palette entry 0.
    fixture::AmigaSet set;
    set.cardCount = 4;
    // The pictures start at byte 790, after 22 header bytes and 768 palette bytes, so the fourth
    // begins at 790 + 3 * 67000 = 201790.
    set.cardLength = 67000;
    set.palette = {0x0A0B0C, 0xFFFFFF};
    for (int n = 0; n < 4; ++n) set.pictures.push_back(fixture::Codes(fixture::kPixels, 1));
    const fixture::TempPath path("long.vxc");
    const auto preview = cardset::LoadCardPreview(written(path, fixture::amigaSet(set)));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->pixels[0] & 0xFFFFFF, 0x0A0B0Cu);
    const auto sheet = cardset::LoadCardSheet(path.str());
    EXPECT_EQ(sheet.sheet->pixels[3 * 88] & 0xFFFFFF, 0xFFFFFFu);
}

TEST(LoadCardPreview, NoPreviewWithoutAMagic) {
    const fixture::TempPath path("x.vxc");
    EXPECT_FALSE(cardset::LoadCardPreview(written(path, {'P', 'C', 'V', 'E', 'X'})));
    EXPECT_FALSE(cardset::LoadCardPreview(path.folder()));
}

TEST(ReadCardSetInfo, ReportsTheHeaderFactsOfEveryKind) {
    struct Case {
        const char* name;
        fixture::Bytes bytes;
        int kind;
        int cardCount;
        std::uint64_t colours;
        std::uint32_t cardLengthLow;
        std::uint32_t cardSetLengthLow;
    };
    auto amiga = [](int planes, bool ham, int count) {
        fixture::AmigaSet set;
        set.planes = planes;
        set.ham = ham;
        set.cardCount = count;
        return fixture::amigaSet(set);
    };
    auto pcWithCount = fixture::pcPalettedSet({}, 10);
    auto pcFormat0 = fixture::pcPalettedSet({});
    pcFormat0[20] = 0;
    auto bigLength = amiga(8, false, 2);
    // The "lowBytes" row expects the same lengths as an untouched set of two cards, so what stands
    // in bytes 4 and 8 must not reach the reported values.
    bigLength[4] = 0x12;  // bytes 5-7 only
    bigLength[8] = 0x01;  // bytes 10-11 only
    // One plane of a card takes 88 / 8 * 130 = 1430 bytes, so 8 planes give 11440 and 5 give 7150.
    // The set length adds 3 bytes per palette entry: ham6 has 16 entries, hence 48 + 59 * 8580. PC
    // sets report 0 for both lengths.
    const Case cases[] = {
        {"paletted", fixture::pcPalettedSet({}), 1, 57, 256, 0, 0},
        {"direct", fixture::pcDirectSet({}), 1, 57, 65536, 0, 0},
        {"count10", pcWithCount, 1, 10, 256, 0, 0},
        {"format0", pcFormat0, 1, 57, 1, 0, 0},
        {"amiga8", amiga(8, false, 59), 0, 59, 256, 11440, 768 + 59 * 11440},
        {"ham6", amiga(6, true, 59), 2, 59, 16, 8580, 48 + 59 * 8580},
        {"ham8", amiga(8, true, 70), 2, 70, 64, 11440, 192 + 70 * 11440},
        {"amiga5", amiga(5, false, 3), 0, 3, 32, 7150, 96 + 3 * 7150},
        {"lowBytes", bigLength, 0, 2, 256, 11440, 768 + 2 * 11440},
    };
    const fixture::TempPath path("set.vxc");
    for (const Case& c : cases) {
        const auto info = cardset::ReadCardSetInfo(written(path, c.bytes));
        EXPECT_EQ(static_cast<int>(info.kind), c.kind) << c.name;  // the numbers the catalog has always used
        EXPECT_EQ(info.cardCount, c.cardCount) << c.name;
        EXPECT_EQ(info.colourCount, c.colours) << c.name;
        EXPECT_EQ(info.cardLengthLow, c.cardLengthLow) << c.name;
        EXPECT_EQ(info.cardSetLengthLow, c.cardSetLengthLow) << c.name;
    }
}

TEST(ReadCardSetInfo, NotACardSetHasNoKind) {
    const fixture::TempPath path("x.vxc");
    // The second input differs from "VEXA" in the case of its last letter, which is enough to give
    // no kind.
    for (const fixture::Bytes& bytes : {fixture::Bytes{}, fixture::Bytes{'V', 'E', 'X', 'a'}}) {
        EXPECT_EQ(cardset::ReadCardSetInfo(written(path, bytes)).kind, cardset::InfoKind::None);
    }
    EXPECT_EQ(cardset::ReadCardSetInfo(path.folder()).kind, cardset::InfoKind::None);
}

}  // namespace
