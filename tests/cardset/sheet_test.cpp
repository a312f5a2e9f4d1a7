/*
 * Checks how a whole card set is decoded into one sheet of 8 by 8 cells, 704 by 1040 pixels. Each
 * test builds a set in memory, loads it through a temporary file and compares cells of the sheet
 * with the pictures it put in. The tests pin down which cell each picture goes to, which cells
 * stay black, and what becomes of sets that are short, cut off or too long. One test hands an old
 * sheet back to the loader and follows its pixel buffer.
 */
#include <gtest/gtest.h>

#include "cardset/cardset.h"
#include "tests/support/set_writer.h"
#include "tests/support/temp_path.h"

namespace {

using fixture::rgbAt;

// Cells count row by row from the top left. With 8 columns, cell 58 is in column 2 of row 7, so
// its corner is at x = 176, y = 910.
std::uint32_t cellPixel(const cardset::Image& image, int columns, int cell, int x, int y) {
    return rgbAt(image.pixels, image.width, (cell % columns) * 88 + x, (cell / columns) * 130 + y);
}

// Compares a cell with a picture, sampling a grid that covers every edge.
::testing::AssertionResult cellShows(const cardset::Image& image, int columns, int cell,
                                     const fixture::Picture& picture, bool pcPrecision = true) {
    // Steps of 3 end exactly on the bottom row, as 129 = 43 * 3. The columns take in both edges.
    // The first difference ends the comparison and is reported in hex.
    for (int y = 0; y < 130; y += 3) {
        for (int x : {0, 1, 17, 43, 86, 87}) {
            // PC pictures are compared after fixture::pcPrecision, Amiga palette colours exactly,
            // so callers pass false for Amiga sets.
            const std::uint32_t want = pcPrecision ? fixture::pcPrecision(picture[y * 88 + x]) : picture[y * 88 + x];
            const std::uint32_t got = cellPixel(image, columns, cell, x, y);
            if (got != want) {
                return ::testing::AssertionFailure()
                       << "cell " << cell << " at " << x << "," << y << ": " << std::hex << got << " != " << want;
            }
        }
    }
    const std::uint32_t last = cellPixel(image, columns, cell, 87, 129);
    const std::uint32_t wantLast = pcPrecision ? fixture::pcPrecision(picture.back()) : picture.back();
    if (last != wantLast) return ::testing::AssertionFailure() << "cell " << cell << " bottom right";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult cellIsSolid(const cardset::Image& image, int columns, int cell, std::uint32_t rgb) {
    return cellShows(image, columns, cell, fixture::solidPicture(rgb), false);
}

// The temporary path ends with this call while the tests go on using the result, so the returned
// sheet must not depend on the file.
cardset::SheetLoadResult loadSheet(const fixture::Bytes& bytes) {
    const fixture::TempPath path("set.vxc");
    fixture::writeFile(path.str(), bytes);
    return cardset::LoadCardSheet(path.str());
}

TEST(LoadCardSheet, PcSetsFillCells2To58AndLeaveCells0And1Black) {
    const auto pictures = fixture::testPictures(57);
    for (const auto& bytes : {fixture::pcPalettedSet(pictures), fixture::pcDirectSet(pictures)}) {
        const auto result = loadSheet(bytes);
        ASSERT_TRUE(result.sheet);
        EXPECT_EQ(result.kind, cardset::Variant::Pc);
        EXPECT_EQ(result.sheet->width, 704);
        EXPECT_EQ(result.sheet->height, 1040);
        EXPECT_TRUE(cellIsSolid(*result.sheet, 8, 0, 0));
        EXPECT_TRUE(cellIsSolid(*result.sheet, 8, 1, 0));
        // A PC set has 57 pictures, and picture n goes to cell n + 2: the last one, 56, ends up in
        // cell 58.
        for (int cell = 2; cell <= 58; ++cell) EXPECT_TRUE(cellShows(*result.sheet, 8, cell, pictures[cell - 2]));
        for (int cell = 59; cell < 64; ++cell) EXPECT_TRUE(cellIsSolid(*result.sheet, 8, cell, 0));
        EXPECT_EQ(result.paletteColour0, 0u);
    }
}

TEST(LoadCardSheet, PcMagicTailAndPixelFormatVariants) {
    const auto pictures = fixture::testPictures(57);
    auto zeroTail = fixture::pcPalettedSet(pictures, 57, false);
    auto format24 = fixture::pcPalettedSet(pictures);
    // The set still has to be decoded as paletted records, although byte 20 now holds another
    // pixel format than the writer put there.
    format24[20] = 24;
    for (const auto& bytes : {zeroTail, format24}) {
        const auto result = loadSheet(bytes);
        ASSERT_TRUE(result.sheet);
        EXPECT_TRUE(cellShows(*result.sheet, 8, 3, pictures[1]));
        EXPECT_TRUE(cellShows(*result.sheet, 8, 58, pictures[56]));
    }
}

TEST(LoadCardSheet, PcCardCountIsIgnoredAndMissingRecordsAreBlack) {
    const auto pictures = fixture::testPictures(57);
    auto bytes = fixture::pcPalettedSet(pictures, 10);
    // A paletted record is 11956 bytes: 516 bytes before the indices and 88 * 130 = 11440 indices.
    // The 600 bytes left of the thirteenth record therefore hold 600 - 516 = 84 indices. The
    // header says 10 cards, yet records eleven to thirteen must show.
    bytes.resize(22 + 12 * 11956 + 600);  // twelve records and the start of a thirteenth
    const auto result = loadSheet(bytes);
    ASSERT_TRUE(result.sheet);
    EXPECT_TRUE(cellShows(*result.sheet, 8, 13, pictures[11]));
    // The thirteenth record keeps its palette and its first 84 indices; the rest read as
    // index 0, which the writer gave to the colour of the first pixel.
    for (int x = 0; x < 84; ++x)
        EXPECT_EQ(cellPixel(*result.sheet, 8, 14, x, 0), fixture::pcPrecision(pictures[12][x]));
    EXPECT_EQ(cellPixel(*result.sheet, 8, 14, 87, 129), fixture::pcPrecision(pictures[12][0]));
    for (int cell = 15; cell <= 58; ++cell) EXPECT_TRUE(cellIsSolid(*result.sheet, 8, cell, 0));
}

fixture::AmigaSet amigaTestSet(int cardCount, int planes = 8, bool ham = false) {
    fixture::AmigaSet set;
    set.planes = planes;
    set.ham = ham;
    set.cardCount = cardCount;
    const int paletteSize = fixture::amigaPaletteSize(planes, ham);
    // Each entry adds 1 to red, 3 to green and 5 to blue, with carries. The mask keeps the sum
    // within 24 bits: entry 255 would be 0x112222B and becomes 0x12222B. The factor is odd, so no
    // two entries are equal.
    for (int i = 0; i < paletteSize; ++i)
        set.palette.push_back(static_cast<std::uint32_t>(i * 0x010305 + 0x102030) & 0xFFFFFF);
    for (int n = 0; n < cardCount; ++n) {
        fixture::Codes codes(fixture::kPixels);
        // Five neighbouring pixels share a code, and each picture starts 7 codes after the one
        // before. Pixel 12 of picture 2 has code 12 / 5 + 14 = 16 in a palette of 256.
        for (int i = 0; i < fixture::kPixels; ++i) codes[i] = static_cast<std::uint8_t>((i / 5 + n * 7) % paletteSize);
        set.pictures.push_back(codes);
    }
    return set;
}

// Looks each code up directly in the palette, so it describes sets without HAM; picture n must
// exist.
fixture::Picture expectedAmigaPicture(const fixture::AmigaSet& set, int n) {
    fixture::Picture picture(fixture::kPixels);
    for (int i = 0; i < fixture::kPixels; ++i) picture[i] = set.palette[set.pictures[n][i]];
    return picture;
}

TEST(LoadCardSheet, AmigaSetFillsCells0To58AndReportsPaletteColours) {
    const auto set = amigaTestSet(59);
    const auto result = loadSheet(fixture::amigaSet(set));
    ASSERT_TRUE(result.sheet);
    EXPECT_EQ(result.kind, cardset::Variant::Amiga);
    for (int cell = 0; cell <= 58; ++cell)
        EXPECT_TRUE(cellShows(*result.sheet, 8, cell, expectedAmigaPicture(set, cell), false));
    for (int cell = 59; cell < 64; ++cell) EXPECT_TRUE(cellIsSolid(*result.sheet, 8, cell, 0));
    // Packed as red + 256 green + 65536 blue.
    EXPECT_EQ(result.paletteColour0, 0x302010u);
    EXPECT_EQ(result.paletteColour2, 0x3A2612u);
}

TEST(LoadCardSheet, AShortAmigaSetShowsPicture0OnAllFourFoundations) {
    const auto set = amigaTestSet(57);
    const auto result = loadSheet(fixture::amigaSet(set));
    ASSERT_TRUE(result.sheet);
    for (int cell = 0; cell <= 54; ++cell)
        EXPECT_TRUE(cellShows(*result.sheet, 8, cell, expectedAmigaPicture(set, cell), false));
    // The set does hold pictures 55 and 56, but with fewer than 59 pictures neither is shown: all
    // four of these cells repeat picture 0.
    for (int cell = 55; cell <= 58; ++cell)
        EXPECT_TRUE(cellShows(*result.sheet, 8, cell, expectedAmigaPicture(set, 0), false));
}

TEST(LoadCardSheet, AmigaExtraPicturesAreNotShown) {
    auto set = amigaTestSet(70);
    const auto result = loadSheet(fixture::amigaSet(set));
    ASSERT_TRUE(result.sheet);
    EXPECT_TRUE(cellShows(*result.sheet, 8, 58, expectedAmigaPicture(set, 58), false));
    EXPECT_TRUE(cellIsSolid(*result.sheet, 8, 59, 0));
}

TEST(LoadCardSheet, AmigaPlaneCountAndPaletteSizeCaps) {
    struct Case {
        int storedPlanes;
        bool ham;
        // This is 22 header bytes plus 3 bytes per palette entry: 22 + 3 * 16 = 70, 22 + 3 * 64 =
        // 214 and 22 + 3 * 256 = 790.
        int firstPictureOffset;
    };
    // HAM6: 16 entries, pictures from 70. 8 planes: 256 entries, from 790. 9 to 31 planes
    // decode as 8 with 256 entries.
    for (const Case c : {Case{6, true, 70}, Case{8, false, 790}, Case{9, false, 790}, Case{31, false, 790},
                         Case{8, true, 214}, Case{10, true, 790}}) {
        auto set = amigaTestSet(59, c.storedPlanes, c.ham);
        auto bytes = fixture::amigaSet(set);
        // The picture data begins right after the palette: move its first byte and see the first pixel change.
        const auto before = loadSheet(bytes);
        // In planar data the top bit of a byte belongs to the leftmost of eight pixels, so this
        // changes one bit in the code of pixel 0 and leaves pixel 1 alone. A loader that took the
        // palette to be longer or shorter would not show exactly this change.
        bytes[c.firstPictureOffset] ^= 0x80;
        const auto after = loadSheet(bytes);
        ASSERT_TRUE(before.sheet && after.sheet);
        EXPECT_NE(cellPixel(*before.sheet, 8, 0, 0, 0), cellPixel(*after.sheet, 8, 0, 0, 0)) << c.storedPlanes;
        EXPECT_EQ(cellPixel(*before.sheet, 8, 0, 1, 0), cellPixel(*after.sheet, 8, 0, 1, 0)) << c.storedPlanes;
    }
}

// A set opened over another is decoded into the old sheet's pixels, and a PC set leaves no
// trace of the Amiga set there before it: its unused cells come out black again.
TEST(LoadCardSheet, ASheetHandedBackIsDecodedIntoAndKeepsNothingOfItsPast) {
    const auto amiga = amigaTestSet(59);
    const auto pictures = fixture::testPictures(57);
    const fixture::TempPath amigaPath("amiga.vxc");
    const fixture::TempPath pcPath("pc.vxc");
    fixture::writeFile(amigaPath.str(), fixture::amigaSet(amiga));
    fixture::writeFile(pcPath.str(), fixture::pcDirectSet(pictures));

    auto old = cardset::LoadCardSheet(amigaPath.str()).sheet;
    ASSERT_TRUE(old);
    // Taken before the move, because moving a vector hands its buffer on: the same address
    // afterwards shows that the pixels were decoded in place.
    const std::uint32_t* storage = old->pixels.data();
    const auto result = cardset::LoadCardSheet(pcPath.str(), std::move(*old));
    ASSERT_TRUE(result.sheet);
    EXPECT_EQ(result.sheet->pixels.data(), storage);
    EXPECT_EQ(result.sheet->width, 704);
    EXPECT_EQ(result.sheet->height, 1040);
    // The Amiga set had drawn pictures in cells 0 and 1, which a PC set never fills, so the loader
    // has to blacken them itself.
    for (int cell : {0, 1, 59, 63}) EXPECT_TRUE(cellIsSolid(*result.sheet, 8, cell, 0));
    for (int cell = 2; cell <= 58; ++cell) EXPECT_TRUE(cellShows(*result.sheet, 8, cell, pictures[cell - 2]));

    // A buffer of another size is not used.
    cardset::Image small{88, 130, std::vector<std::uint32_t>(88 * 130, 0xFFFFFFFFu)};
    const auto fresh = cardset::LoadCardSheet(pcPath.str(), std::move(small));
    ASSERT_TRUE(fresh.sheet);
    EXPECT_EQ(fresh.sheet->pixels.size(), 704u * 1040u);
    EXPECT_TRUE(cellIsSolid(*fresh.sheet, 8, 63, 0));
}

TEST(LoadCardSheet, NotACardSet) {
    const fixture::Bytes empty;
    const fixture::Bytes text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
    const fixture::Bytes almost = {'P', 'C', 'V', 'E', 'X', 'B', 0, 0};
    for (const auto& bytes : {empty, text, almost}) {
        const auto result = loadSheet(bytes);
        EXPECT_FALSE(result.sheet);
        // The test leaves open which other kind is reported; it rules out the two that would claim
        // a usable set.
        EXPECT_NE(result.kind, cardset::Variant::Pc);
        EXPECT_NE(result.kind, cardset::Variant::Amiga);
    }
    const fixture::TempPath missing("missing.vxc");
    EXPECT_FALSE(cardset::LoadCardSheet(missing.str()).sheet);
    EXPECT_FALSE(cardset::LoadCardSheet(missing.folder()).sheet);
}

}  // namespace
