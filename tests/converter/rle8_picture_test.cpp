// RLE8 pictures through the paletted writers, their data read where the pixel-data
// offset points.
#include <gtest/gtest.h>

#include "cardset/cardset.h"
#include "conversion_run.h"
#include "converter/core/card_set_layout.h"
#include "converter/core/picture_writer.h"
#include "sheet_check.h"
#include "tests/support/temp_folder.h"

using bmp_fixture::Bytes;
using converter::WriterKind;

namespace {

// The parameter picks the writer; the series is built to the size that writer accepts.
class Rle8Series : public ::testing::TestWithParam<WriterKind> {};

struct CopiedPicture {
    converter::PictureOutcome outcome = converter::PictureOutcome::Refused;
    Bytes indices;  // 88 x 130, top row first
    std::vector<platform::Message> messages;
};

// Runs one file through ConvertPicture without building a whole series. The 7 passed as the
// picture's number matches the one in the file name.
CopiedPicture copyPicture(const Bytes& file) {
    fixture::TempFolder folder;
    const std::string path = folder.file("deck07.bmp");
    bmp_fixture::writeFile(path, file);
    // The record starts zeroed, so pixels that the converter does not write show up as index 0.
    Bytes record(converter::recordSizeOf(WriterKind::PalettedCopy), 0);
    converter::PairSlots pairSlots{};
    platform::MessageRecorder recorder;
    CopiedPicture copied;
    copied.outcome = converter::ConvertPicture(WriterKind::PalettedCopy, path, 7, {}, pairSlots, record);
    // The indices are the last part of a paletted record, so everything from their offset to the
    // end is the picture.
    copied.indices.assign(record.begin() + converter::kRecordIndicesOffset, record.end());
    copied.messages = recorder.messages();
    return copied;
}

// The stream up to and including the end of its n-th row.
Bytes firstRowsOf(const Bytes& stream, int rows) {
    std::size_t at = 0;
    // Steps two bytes at a time and counts 0 0 pairs as row ends. The stream must hold at least
    // that many row ends, or the index runs past it, and a literal with two zero pixels at an even
    // position would be counted too.
    for (int ended = 0; ended < rows; at += 2) {
        if (stream[at] == 0 && stream[at + 1] == 0) ++ended;
    }
    // The loop has already stepped over the last pair it counted, so the cut keeps that row's end
    // marker.
    return Bytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

TEST_P(Rle8Series, ConvertsThroughTheCodec) {
    const WriterKind kind = GetParam();
    const bool framed = converter::isFramed(kind);
    fixture::TempFolder folder;
    std::vector<bmp_fixture::PalettedPicture> pictures;
    std::vector<Bytes> files;
    for (int k = 0; k < 57; ++k) {
        // Framed writers take 86 x 128, because the frame adds one pixel on each side to reach 88
        // x 130.
        pictures.push_back(bmp_fixture::testPalettedPicture(k, framed ? 86 : 88, framed ? 128 : 130));
        // Filler between the colour table and the data, of every length from 0 to 4.
        files.push_back(bmp_fixture::rle8BmpBytes(pictures.back(), bmp_fixture::rle8Stream(pictures.back()), k % 5));
    }
    const std::string first = bmp_fixture::writeSeries(folder.str(), "deck", files);
    converter::Converter converter;
    const auto run = bmp_fixture::runConversion(converter, first, kind, {}, folder.str());
    EXPECT_TRUE(run.messages.empty());
    ASSERT_EQ(run.result.picturesConverted, 57);

    const auto loaded = cardset::LoadCardSheet(folder.file("cardset.vxc"));
    ASSERT_TRUE(loaded.sheet);
    for (int k = 0; k < 57; ++k) {
        // The run used default options, for which a framed picture is expected to have a black
        // border.
        bmp_fixture::expectConvertedPicture(*loaded.sheet, k, kind, 0x000000,
                                            [&](int x, int y) { return colourAt(pictures[k], x, y); });
    }
}

INSTANTIATE_TEST_SUITE_P(PalettedWriters, Rle8Series,
                         ::testing::Values(WriterKind::PalettedCopy, WriterKind::PalettedFramed));

TEST(Rle8Picture, DataThatEndsEarlyLeavesTheRestAtIndexZero) {
    const auto picture = bmp_fixture::testPalettedPicture(7, 88, 130);
    const Bytes stream = bmp_fixture::rle8Stream(picture);
    // Only the bottom ten rows arrive.
    Bytes tenRows(picture.indices.size(), 0);
    // The stream starts with the bottom row while indices start with the top one, so the first ten
    // rows to arrive are the last 880 indices.
    std::copy(picture.indices.end() - 10 * 88, picture.indices.end(), tenRows.end() - 10 * 88);
    Bytes offsetPastTheEnd = bmp_fixture::rle8BmpBytes(picture, stream);
    // Bytes 10 to 13 hold the offset, lowest byte first; filling the lower two makes it at least
    // 65535.
    offsetPastTheEnd[10] = 0xFF;
    offsetPastTheEnd[11] = 0xFF;
    struct Case {
        const char* name;
        Bytes file;
        Bytes expected;
    };
    const Case cases[] = {
        {"whole", bmp_fixture::rle8BmpBytes(picture, stream), picture.indices},
        {"the file ends after ten rows", bmp_fixture::rle8BmpBytes(picture, firstRowsOf(stream, 10)), tenRows},
        {"the pixel-data offset lies past the file's end", offsetPastTheEnd, Bytes(picture.indices.size(), 0)},
    };
    for (const Case& c : cases) {
        const CopiedPicture copied = copyPicture(c.file);
        EXPECT_EQ(copied.outcome, converter::PictureOutcome::Converted) << c.name;
        // Missing data is no fault here: the picture still counts as converted and no message is
        // raised.
        EXPECT_TRUE(copied.messages.empty()) << c.name;
        EXPECT_EQ(copied.indices, c.expected) << c.name;
    }
}
