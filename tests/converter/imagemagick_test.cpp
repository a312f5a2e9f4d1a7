// Pictures as a real paint tool writes them: ImageMagick's BMP3 in 8-bit paletted and
// 24-bit form, paletted both uncompressed and in its default RLE8.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "cardset/cardset.h"
#include "conversion_run.h"
#include "converter/core/picture_check.h"
#include "sheet_check.h"
#include "tests/support/temp_folder.h"

using converter::WriterKind;

namespace {

// Both tools are needed: convert makes the pictures and identify reports their compression. The
// shell returns 0 when it finds the two.
bool haveImageMagick() {
    return std::system("command -v convert >/dev/null 2>&1 && command -v identify >/dev/null 2>&1") == 0;
}

// What `identify -verbose` names the file's compression: "None", "RLE" ...
std::string compressionOf(const std::string& path) {
    // The single quotes let the path contain spaces, but not a single quote.
    const std::string command = "identify -verbose '" + path + "' | sed -n 's/^ *Compression: //p'";
    // The deleter closes the pipe on every return path, and is not called when popen gave null.
    std::unique_ptr<FILE, int (*)(FILE*)> output(::popen(command.c_str(), "r"), ::pclose);
    if (!output) return {};
    std::array<char, 64> line{};
    if (!std::fgets(line.data(), line.size(), output.get())) return {};
    // fgets keeps the line break, which has to go before the text can equal "None" or "RLE".
    std::string text(line.data());
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

// Writes a binary PPM: a text header, then three bytes per pixel in the order red, green, blue,
// top row first. Binary mode keeps pixel bytes that look like line breaks unchanged.
void writePpm(const std::string& path, const bmp_fixture::PalettedPicture& picture) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t rgb = colourAt(picture, x, y);
            // The casts keep the low eight bits, so 0x123456 becomes 0x12, 0x34, 0x56.
            const char bytes[] = {static_cast<char>(rgb >> 16), static_cast<char>(rgb >> 8), static_cast<char>(rgb)};
            out.write(bytes, 3);
        }
    }
}

// One run of the test: the writer that the pictures must lead to, the arguments for convert, and
// the compression that identify must then report.
struct ImageMagickCase {
    WriterKind kind;
    const char* options;
    const char* compression;
};

// Quantising to at most 256 colours keeps the picture's 200 exactly, makes ImageMagick
// write 8-bit rows, and spares "-type Palette" half a second a picture. Without
// "-compress None" the paletted files come out in ImageMagick's default, RLE8.
const ImageMagickCase kCases[] = {
    {WriterKind::PalettedCopy, "+dither -colors 256 -compress None", "None"},
    {WriterKind::PalettedFramed, "+dither -colors 256 -compress None", "None"},
    {WriterKind::PalettedCopy, "+dither -colors 256 -type Palette", "RLE"},
    {WriterKind::PalettedFramed, "+dither -colors 256 -type Palette", "RLE"},
    {WriterKind::DirectCopy, "-type TrueColor -compress None", "None"},
    {WriterKind::DirectFramed, "-type TrueColor -compress None", "None"},
};

class ImageMagickSeries : public ::testing::TestWithParam<ImageMagickCase> {};

}  // namespace

TEST_P(ImageMagickSeries, ConvertsCorrectly) {
    if (!haveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
    const WriterKind kind = GetParam().kind;
    const bool framed = converter::isFramed(kind);
    fixture::TempFolder folder;
    // Kept until the end, since the converted cards are compared with these colours and not with
    // the BMP files.
    std::vector<bmp_fixture::PalettedPicture> pictures;
    std::string sources;
    for (int k = 0; k < 57; ++k) {
        pictures.push_back(bmp_fixture::testPalettedPicture(k, framed ? 86 : 88, framed ? 128 : 130));
        // Always two digits, as k stays below 100: 7 gives "07" and 56 gives "56".
        const char digits[] = {static_cast<char>('0' + k / 10), static_cast<char>('0' + k % 10), '\0'};
        const std::string ppm = folder.file(std::string("source") + digits + ".ppm");
        writePpm(ppm, pictures.back());
        // The order of the sources decides the numbering, so source k has to become art file k.
        sources += " '" + ppm + "'";
    }
    // +adjoin writes one file per source, numbered art00.bmp on.
    const std::string command =
        "convert" + sources + " " + GetParam().options + " +adjoin 'BMP3:" + folder.file("art%02d.bmp") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // Confirms on the first and last file that the wanted compression was really produced;
    // otherwise an RLE case could pass on uncompressed files.
    for (const char* name : {"art00.bmp", "art56.bmp"}) {
        ASSERT_EQ(compressionOf(folder.file(name)), GetParam().compression) << name;
    }
    {
        // This recorder is gone before runConversion sets up its own.
        platform::MessageRecorder recorder;
        const auto check = converter::CheckFirstPicture(folder.file("art00.bmp"));
        // The writer is chosen from depth and size alone, so this shows that the files have the
        // form the case is meant to cover.
        EXPECT_EQ(converter::WriterFor(check.depth, check.size), kind);
        EXPECT_TRUE(recorder.messages().empty());
    }
    converter::Converter converter;
    const auto run = bmp_fixture::runConversion(converter, folder.file("art00.bmp"), kind, {}, folder.str());
    EXPECT_TRUE(run.messages.empty());
    // The loop at the end relies on a complete card set, so a shorter run stops here.
    ASSERT_EQ(run.result.picturesConverted, 57);

    const auto loaded = cardset::LoadCardSheet(folder.file("cardset.vxc"));
    ASSERT_TRUE(loaded.sheet);
    for (int k = 0; k < 57; ++k) {
        // Reads the card set back through the loader, which covers the written file as well as the
        // conversion.
        bmp_fixture::expectConvertedPicture(*loaded.sheet, k, kind, 0x000000,
                                            [&](int x, int y) { return colourAt(pictures[k], x, y); });
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, ImageMagickSeries, ::testing::ValuesIn(kCases));
