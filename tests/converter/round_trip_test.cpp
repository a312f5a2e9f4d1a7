/*
 * Converts a full series with each of the four writers and reads the resulting card set back
 * through the cardset library. The same generated pictures serve as input and as reference, so any
 * pixel altered on the way shows up. Framed writers get a further look at a few symbol pixels,
 * which the general comparison leaves out.
 */
#include <gtest/gtest.h>

#include "cardset/cardset.h"
#include "conversion_run.h"
#include "sheet_check.h"
#include "tests/support/temp_folder.h"

using converter::WriterKind;

namespace {

class RoundTrip : public ::testing::TestWithParam<WriterKind> {};

// Channels keep five bits, so full white comes back as 31 * 8 = 248, or 0xF8. The red below is
// likewise made of multiples of 8.
constexpr std::uint32_t kWhite = 0xF8F8F8;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kSymbolRed = 0xC80810;

}  // namespace

TEST_P(RoundTrip, TheCodecReadsBackPicturesFramesAndSymbols) {
    const WriterKind kind = GetParam();
    const bool framed = converter::isFramed(kind);
    fixture::TempFolder folder;
    const std::string first = bmp_fixture::writeSeries(folder.str(), "deck", bmp_fixture::testSeries(kind));
    converter::Converter converter;
    // The copy writers get the border and symbol options too, and must still return the bare
    // source picture.
    const auto run =
        bmp_fixture::runConversion(converter, first, kind, {true, converter::SymbolMode::BigRight}, folder.str());
    ASSERT_TRUE(run.result.fileWritten);

    const auto loaded = cardset::LoadCardSheet(folder.file("cardset.vxc"));
    ASSERT_TRUE(loaded.sheet);
    EXPECT_EQ(loaded.kind, cardset::Variant::Pc);
    const int width = framed ? 86 : 88;
    const int height = framed ? 128 : 130;
    for (int k = 0; k < 57; ++k) {
        if (converter::isPaletted(kind)) {
            const auto picture = bmp_fixture::testPalettedPicture(k, width, height);
            bmp_fixture::expectConvertedPicture(*loaded.sheet, k, kind, kWhite,
                                                [&](int x, int y) { return colourAt(picture, x, y); });
        } else {
            const auto picture = bmp_fixture::testDirectPicture(k, width, height);
            bmp_fixture::expectConvertedPicture(*loaded.sheet, k, kind, kWhite,
                                                [&](int x, int y) { return colourAt(picture, x, y); });
        }
    }
    // Copy writers draw no symbols, so there is nothing further to sample.
    if (!framed) return;
    // Ace of clubs, ace of diamonds: the top of the "A" at (80-82, 2), white beside it.
    for (const int k : {1, 2}) {
        const std::uint32_t ink = k == 1 ? kBlack : kSymbolRed;
        // The first two points lie in the upper right symbol box, the third in the lower left one,
        // so both places are sampled.
        for (const auto& [x, y] : {std::pair{80, 2}, {82, 2}, {5, 109}}) {
            EXPECT_EQ(bmp_fixture::sheetColour(*loaded.sheet, k, x, y), ink) << k << " at " << x << "," << y;
        }
        EXPECT_EQ(bmp_fixture::sheetColour(*loaded.sheet, k, 79, 2), kWhite);
        EXPECT_EQ(bmp_fixture::sheetColour(*loaded.sheet, k, 81, 0),
                  kWhite);  // the box frame in the border colour
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, RoundTrip,
                         ::testing::Values(WriterKind::PalettedCopy, WriterKind::PalettedFramed, WriterKind::DirectCopy,
                                           WriterKind::DirectFramed));
