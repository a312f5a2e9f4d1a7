// Pictures as a real paint tool writes them: ImageMagick's BMP3 in 8-bit paletted and
// 24-bit form. Its default for paletted BMP3 is RLE8, which the converter reads as plain
// rows, so the artist's files are written uncompressed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "cardset/cardset.h"
#include "conversion_run.h"
#include "converter/core/picture_check.h"
#include "sheet_check.h"
#include "temp_folder.h"

using converter::WriterKind;

namespace {

bool haveConvert() {
    return std::system("command -v convert >/dev/null 2>&1") == 0;
}

void writePpm(const std::string& path, const bmp_fixture::PalettedPicture& picture) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t rgb = colourAt(picture, x, y);
            const char bytes[] = {static_cast<char>(rgb >> 16), static_cast<char>(rgb >> 8), static_cast<char>(rgb)};
            out.write(bytes, 3);
        }
    }
}

class ImageMagickSeries : public ::testing::TestWithParam<WriterKind> {};

}  // namespace

TEST_P(ImageMagickSeries, ConvertsCorrectly) {
    if (!haveConvert()) GTEST_SKIP() << "ImageMagick convert is not installed";
    const WriterKind kind = GetParam();
    const bool framed = converter::isFramed(kind);
    // Quantising to at most 256 colours keeps the picture's 200 exactly and makes ImageMagick
    // write 8-bit rows; +adjoin writes one file per source, numbered art00.bmp on.
    const char* depth = converter::isPaletted(kind) ? "+dither -colors 256" : "-type TrueColor";
    bmp_fixture::TempFolder folder;
    std::vector<bmp_fixture::PalettedPicture> pictures;
    std::string sources;
    for (int k = 0; k < 57; ++k) {
        pictures.push_back(bmp_fixture::testPalettedPicture(k, framed ? 86 : 88, framed ? 128 : 130));
        const char digits[] = {static_cast<char>('0' + k / 10), static_cast<char>('0' + k % 10), '\0'};
        const std::string ppm = folder.file(std::string("source") + digits + ".ppm");
        writePpm(ppm, pictures.back());
        sources += " '" + ppm + "'";
    }
    const std::string command =
        "convert" + sources + " " + depth + " -compress None +adjoin 'BMP3:" + folder.file("art%02d.bmp") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    {
        platform::MessageRecorder recorder;
        const auto check = converter::CheckFirstPicture(folder.file("art00.bmp"));
        EXPECT_EQ(converter::WriterFor(check.depth, check.size), kind);
        EXPECT_TRUE(recorder.messages().empty());
    }
    converter::Converter converter;
    const auto run = bmp_fixture::runConversion(converter, folder.file("art00.bmp"), kind, {}, folder.str());
    EXPECT_TRUE(run.messages.empty());
    ASSERT_EQ(run.result.picturesConverted, 57);

    const auto loaded = cardset::LoadCardSheet(folder.file("cardset.vxc"));
    ASSERT_TRUE(loaded.sheet);
    for (int k = 0; k < 57; ++k) {
        bmp_fixture::expectConvertedPicture(*loaded.sheet, k, kind, 0x000000,
                                            [&](int x, int y) { return colourAt(pictures[k], x, y); });
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, ImageMagickSeries,
                         ::testing::Values(WriterKind::PalettedCopy, WriterKind::PalettedFramed, WriterKind::DirectCopy,
                                           WriterKind::DirectFramed));
