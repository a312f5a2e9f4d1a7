/*
 * Feeds damaged, oversized and unsuitable files to the card set loaders and checks that they
 * return either full-sized images or nothing. Most tests build a valid set, spoil its bytes and
 * pass it to loadAll, which writes it to a temporary file and runs all four loaders on it. The
 * last test puts other kinds of file system entry at the path, so it calls the loaders directly.
 * Pixel checks show which picture ended up in which cell.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>

#include "cardset/cardset.h"
#include "cardset/format.h"
#include "platform/byte_order.h"
#include "tests/support/set_writer.h"
#include "tests/support/temp_path.h"

namespace {

struct Loaded {
    cardset::SheetLoadResult sheet;
    cardset::SheetLoadResult strip;
    std::optional<cardset::CardImage> preview;
    cardset::CardSetInfo info;
};

// The temporary path lives until the result is built, so all four loaders read the same file.
Loaded loadAll(const fixture::Bytes& bytes) {
    const fixture::TempPath path("hostile.vxc");
    fixture::writeFile(path.str(), bytes);
    return Loaded{cardset::LoadCardSheet(path.str()), cardset::LoadCardStrip(path.str(), 1044, 0, true),
                  cardset::LoadCardPreview(path.str()), cardset::ReadCardSetInfo(path.str())};
}

TEST(HostileCardSets, LyingAmigaHeadersStillGiveFullSizedImages) {
    struct Case {
        const char* name;
        std::uint32_t cardLength;
        int planes;
        int cardCount;
    };
    const Case cases[] = {
        {"hugeCardLength", 0xFFFFFFFF, 8, 59}, {"zeroCardLength", 0, 8, 59}, {"planes255", 11440, 255, 59},
        {"cardCount255", 11440, 8, 255},       {"cardCount0", 11440, 8, 0},  {"planes0", 0, 0, 59},
    };
    for (const Case& c : cases) {
        fixture::AmigaSet set;
        set.cardCount = 3;
        set.palette = {0x123456, 0xFFFFFF};
        set.pictures = {fixture::Codes(fixture::kPixels, 1)};
        auto bytes = fixture::amigaSet(set);
        // The header is overwritten only after the set is built, so the pictures behind it stay
        // well formed and only these three fields lie.
        platform::writeU32BE(bytes, cardset::kAmigaCardLengthOffset, c.cardLength);
        bytes[cardset::kAmigaPlaneCountOffset] = static_cast<std::uint8_t>(c.planes);
        bytes[cardset::kCardCountOffset] = static_cast<std::uint8_t>(c.cardCount);
        const Loaded loaded = loadAll(bytes);
        ASSERT_TRUE(loaded.sheet.sheet) << c.name;
        // The sheet stays 8 by 8 cells of 88 by 130 pixels whatever the header claims.
        EXPECT_EQ(loaded.sheet.sheet->pixels.size(), 704u * 1040u) << c.name;
        ASSERT_TRUE(loaded.strip.sheet) << c.name;
        // The strip likewise keeps its 11 columns and 6 rows, even for a claimed count of 0 or
        // 255.
        EXPECT_EQ(loaded.strip.sheet->pixels.size(), 11u * 88u * 6u * 130u) << c.name;
        ASSERT_TRUE(loaded.preview) << c.name;
        // The info reports the header's own number, not the count of pictures that could be shown.
        EXPECT_EQ(loaded.info.cardCount, c.cardCount) << c.name;
    }
}

TEST(HostileCardSets, HugeCardLengthPutsLaterPicturesPastTheEnd) {
    fixture::AmigaSet set;
    set.cardCount = 59;
    set.palette = {0x123456, 0xFFFFFF};
    set.pictures = {fixture::Codes(fixture::kPixels, 1), fixture::Codes(fixture::kPixels, 1)};
    auto bytes = fixture::amigaSet(set);
    // This length still fits a signed 32-bit integer, but index times length does not for long:
    // picture 2 would start at 0xFFFFFFFE, and picture 3 needs more than 32 bits.
    platform::writeU32BE(bytes, cardset::kAmigaCardLengthOffset, 0x7FFFFFFF);
    const auto sheet = loadAll(bytes).sheet;
    ASSERT_TRUE(sheet.sheet);
    EXPECT_EQ(sheet.sheet->pixels[0] & 0xFFFFFF, 0xFFFFFFu);   // picture 0 is where it was
    EXPECT_EQ(sheet.sheet->pixels[88] & 0xFFFFFF, 0x123456u);  // picture 1 lies past the end: entry 0
}

TEST(HostileCardSets, ALongAmigaSetKeepsEveryPictureItShows) {
    // 130 pictures of 8 planes: 1.5 MB, more than the old 1,400,000-byte buffer, and all
    // 59 pictures that are shown lie in front of the extra ones.
    fixture::AmigaSet set;
    set.cardCount = 130;
    // Entry i is the grey with i in each channel and picture n is filled with index n + 1, so a
    // cell's colour tells which picture it holds.
    for (int i = 0; i < 256; ++i) set.palette.push_back(static_cast<std::uint32_t>(i * 0x010101));
    for (int n = 0; n < 130; ++n)
        set.pictures.push_back(fixture::Codes(fixture::kPixels, static_cast<std::uint8_t>(n + 1)));
    auto bytes = fixture::amigaSet(set);
    ASSERT_GT(bytes.size(), 1400000u);
    const Loaded loaded = loadAll(bytes);
    ASSERT_TRUE(loaded.sheet.sheet);
    for (int cell = 0; cell < 59; ++cell) {
        // The bottom-right pixel of each cell is read, so a picture cut short would show. Cell 58
        // is read at (263, 1039) and must be 59 * 0x010101, or 0x3B3B3B.
        const int x = (cell % 8) * 88 + 87;
        const int y = (cell / 8) * 130 + 129;
        EXPECT_EQ(fixture::rgbAt(loaded.sheet.sheet->pixels, 704, x, y),
                  static_cast<std::uint32_t>((cell + 1) * 0x010101));
    }
    EXPECT_EQ(loaded.info.cardCount, 130);
}

TEST(HostileCardSets, APcSetWithTrailingBytesPastTheOldBufferStillDecodes) {
    const auto pictures = fixture::testPictures(57);
    auto bytes = fixture::pcDirectSet(pictures);
    bytes.resize(3000000, 0xEE);
    const auto sheet = loadAll(bytes).sheet;
    ASSERT_TRUE(sheet.sheet);
    // Picture 56, the last, goes to cell 58 because PC pictures start at cell 2; that is column 2
    // of row 7.
    EXPECT_EQ(fixture::rgbAt(sheet.sheet->pixels, 704, 2 * 88 + 87, 7 * 130 + 129),
              fixture::pcPrecision(pictures[56].back()));
}

TEST(HostileCardSets, RandomAndCorruptedBytesNeverBreakTheLoaders) {
    // The fixed seed gives the same sequence on every run, so a failing round can be repeated.
    std::mt19937 random(12345);
    const auto valid = fixture::pcPalettedSet(fixture::testPictures(57));
    fixture::AmigaSet set;
    set.cardCount = 59;
    set.ham = true;
    set.planes = 6;
    set.palette = {0x101010};
    const auto amiga = fixture::amigaSet(set);
    for (int round = 0; round < 40; ++round) {
        fixture::Bytes bytes = (round % 2 ? valid : amiga);
        // The remainder is below the old size, so every round cuts at least one byte and may leave
        // none; the loop below tests for empty before it divides by the size.
        bytes.resize(random() % bytes.size());
        for (int flips = 0; flips < 30 && !bytes.empty(); ++flips)
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        // These rounds, 3, 7, 11 and so on, keep only the shortened length and fill it with noise,
        // header included.
        if (round % 4 == 3) {
            for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        }
        const Loaded loaded = loadAll(bytes);
        // Either result is allowed for corrupt bytes, but a sheet that is returned must have its
        // full size.
        if (loaded.sheet.sheet) {
            EXPECT_EQ(loaded.sheet.sheet->pixels.size(), 704u * 1040u);
        }
        // Both loaders must judge the same bytes to be the same kind of set, even when neither
        // gives a picture.
        EXPECT_EQ(loaded.sheet.kind, loaded.strip.kind);
    }
}

// What a player may pick by mistake: a folder, a named pipe, an empty file and a sparse
// file of 2 GB. None waits or reads more than a set can hold, and none gives a picture.
TEST(HostileCardSets, WhatIsNoCardSetFileGivesNoPictureAtOnce) {
    const fixture::TempPath path("not a set.vxc");
    const auto loadsNothing = [&](const char* what) {
        const Loaded loaded{cardset::LoadCardSheet(path.str()), cardset::LoadCardStrip(path.str(), 1044, 0, true),
                            cardset::LoadCardPreview(path.str()), cardset::ReadCardSetInfo(path.str())};
        EXPECT_FALSE(loaded.sheet.sheet) << what;
        EXPECT_FALSE(loaded.strip.sheet) << what;
        EXPECT_FALSE(loaded.preview) << what;
        EXPECT_EQ(loaded.info.kind, cardset::InfoKind::None) << what;
    };
    std::filesystem::create_directory(path.str());
    loadsNothing("a folder");
    std::filesystem::remove(path.str());
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
    // loader that opened it plainly would hang the test.
    ASSERT_EQ(::mkfifo(path.str().c_str(), 0600), 0);
    loadsNothing("a named pipe");
    std::filesystem::remove(path.str());
    fixture::writeFile(path.str(), {});
    loadsNothing("an empty file");
    // The empty file is grown in place to 2,147,483,648 bytes; on a file system with sparse files
    // this takes up almost no disk space.
    std::filesystem::resize_file(path.str(), 2ull << 30);
    loadsNothing("2 GB of zeros");
}

}  // namespace
