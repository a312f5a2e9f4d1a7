/*
 * Checks how CheckFirstPicture judges the file that opens a series: the size and depth it
 * measures, whether the two make it acceptable, and which messages it raises. The input files are
 * one-pixel bitmaps built in memory, with header fields overwritten and written into a fresh
 * temporary folder. A MessageRecorder made before each call collects the messages, whose number,
 * order, text and caption are then compared. A second test separates paths refused for their name
 * from paths that fail on opening. The last pins the status texts shown for each size and depth.
 */
#include <gtest/gtest.h>

#include "tests/support/bmp_writer.h"
#include "converter/core/picture_check.h"
#include "platform/message.h"
#include "tests/support/temp_folder.h"

using converter::DepthState;
using converter::SizeState;

namespace {

// Patches the size and depth fields of a real 1 x 1 bitmap, so the pixel data never matches the
// size declared. A case can only come out as expected if the check judges by the header and does
// not ask for the pixels.
bmp_fixture::Bytes headerOnly(std::int32_t width, std::int32_t height, int bitsPerPixel) {
    bmp_fixture::PalettedPicture picture;
    picture.width = 1;
    picture.height = 1;
    picture.indices = {0};
    picture.colourTable = {0};
    bmp_fixture::Bytes bytes = bmpBytes(picture);
    for (int i = 0; i < 4; ++i) {
        // Both fields are little-endian. The cast to unsigned comes first so that a negative
        // height is split from its two's complement: -130 is 0xFFFFFF7E and is stored as 7E FF FF
        // FF.
        bytes[18 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(width) >> (8 * i));
        bytes[22 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(height) >> (8 * i));
    }
    bytes[28] = static_cast<std::uint8_t>(bitsPerPixel);
    return bytes;
}

// Cut to 61 bytes, a file still holds its size and depth fields, yet the case below expects None
// for both: nothing is taken from a header that could not be read whole.
bmp_fixture::Bytes cut(bmp_fixture::Bytes bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

struct CheckCase {
    const char* name;
    bmp_fixture::Bytes bytes;
    SizeState size;
    DepthState depth;
    // Expected texts in the order they are raised; with both faults present the size message comes
    // before the depth message.
    std::vector<std::string> messages;
};

}  // namespace

TEST(CheckFirstPicture, MeasuresSizeAndDepthAndNamesEveryFault) {
    bmp_fixture::Bytes noSignature = headerOnly(86, 128, 24);
    noSignature[0] = 'X';
    // The low 16 bits of this width are exactly 88, so a check that looked at them alone would
    // take the picture for 88x130.
    bmp_fixture::Bytes wideLowHalf = headerOnly(88 + 65536, 130, 8);
    const CheckCase cases[] = {
        {"paletted full size", headerOnly(88, 130, 8), SizeState::Size88x130, DepthState::Depth8, {}},
        {"direct reduced", headerOnly(86, 128, 24), SizeState::Size86x128, DepthState::Depth24, {}},
        {"four bits",
         headerOnly(88, 130, 4),
         SizeState::Size88x130,
         DepthState::None,
         {"This is not a 256 or 24bit picture !!!"}},
        {"top-down",
         headerOnly(88, -130, 8),
         SizeState::None,
         DepthState::Depth8,
         {"This file has not the size 88x130 or 86x128"}},
        {"mixed sizes",
         headerOnly(88, 128, 8),
         SizeState::None,
         DepthState::Depth8,
         {"This file has not the size 88x130 or 86x128"}},
        {"width beyond 16 bits",
         wideLowHalf,
         SizeState::None,
         DepthState::Depth8,
         {"This file has not the size 88x130 or 86x128"}},
        {"no signature", noSignature, SizeState::Size86x128, DepthState::Depth24, {"This is not a BMP file"}},
        {"nothing right",
         headerOnly(100, 100, 16),
         SizeState::None,
         DepthState::None,
         {"This file has not the size 88x130 or 86x128", "This is not a 256 or 24bit picture !!!"}},
        {"shorter than the header",
         cut(headerOnly(88, 130, 8), 61),
         SizeState::None,
         DepthState::None,
         {"Error reading BMP file !!"}},
    };
    for (const CheckCase& c : cases) {
        fixture::TempFolder folder;
        bmp_fixture::writeFile(folder.file("deck00.bmp"), c.bytes);
        platform::MessageRecorder recorder;
        const auto check = converter::CheckFirstPicture(folder.file("deck00.bmp"));
        EXPECT_EQ(check.size, c.size) << c.name;
        EXPECT_EQ(check.depth, c.depth) << c.name;
        // Acceptance follows from size and depth alone. The case without a signature raises its
        // message and still counts as accepted, because both were measured.
        EXPECT_EQ(check.accepted(), c.size != SizeState::None && c.depth != DepthState::None) << c.name;
        // Stops here on a mismatch, since the loop below indexes the recorded messages by the
        // expected count.
        ASSERT_EQ(recorder.messages().size(), c.messages.size()) << c.name;
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(recorder.messages()[i].text, c.messages[i]) << c.name;
            EXPECT_EQ(recorder.messages()[i].caption, "System error") << c.name;
        }
    }
}

TEST(CheckFirstPicture, RefusesOtherNamesBeforeOpeningAnything) {
    fixture::TempFolder folder;
    // This file exists and has a header that would pass, so its name is the only ground for
    // refusing it.
    bmp_fixture::writeFile(folder.file("deck01.bmp"), headerOnly(88, 130, 8));
    struct Case {
        std::string path;
        const char* message;
    };
    const Case cases[] = {
        {folder.file("deck01.bmp"), "You have to select a <name>00.bmp file !!"},
        {"", "You have to select a <name>00.bmp file !!"},
        {folder.file("gone00.bmp"), "Error opening BMP file !!"},
        {folder.str() + "/00", "Error opening BMP file !!"},
    };
    // The last two paths satisfy the rule about 00 and get as far as opening, which is why they
    // expect the other message.
    for (const Case& c : cases) {
        platform::MessageRecorder recorder;
        EXPECT_FALSE(converter::CheckFirstPicture(c.path).accepted()) << c.path;
        ASSERT_EQ(recorder.messages().size(), 1u) << c.path;
        EXPECT_EQ(recorder.messages()[0].text, c.message) << c.path;
        EXPECT_EQ(recorder.messages()[0].caption, "System error");
    }
}

TEST(CheckFirstPicture, StatusTexts) {
    EXPECT_EQ(converter::sizeText(SizeState::Size88x130), "88x130");
    EXPECT_EQ(converter::sizeText(SizeState::Size86x128), "86x128");
    EXPECT_EQ(converter::sizeText(SizeState::None), "");
    EXPECT_EQ(converter::depthText(DepthState::Depth8), "8 bit");
    EXPECT_EQ(converter::depthText(DepthState::Depth24), "24 bit");
    EXPECT_EQ(converter::depthText(DepthState::None), "");
}
