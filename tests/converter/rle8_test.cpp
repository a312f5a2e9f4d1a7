#include "converter/core/rle8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr std::uint8_t kUntouched = 0xEE;
constexpr std::size_t kGuard = 16;

// Decodes into a buffer guarded on both sides and filled with kUntouched, so that both
// the writes outside the picture and the pixels left unset show.
struct Decoded {
    Bytes picture;  // top row first
    bool guardsIntact = false;
};

Decoded decode(const Bytes& stream, int width, int height) {
    const std::size_t pixels = static_cast<std::size_t>(width * height);
    Bytes buffer(kGuard + pixels + kGuard, kUntouched);
    converter::DecodeRle8(stream, width, height, std::span<std::uint8_t>(buffer).subspan(kGuard, pixels + kGuard));
    Decoded decoded;
    decoded.picture.assign(buffer.begin() + kGuard, buffer.begin() + static_cast<std::ptrdiff_t>(kGuard + pixels));
    decoded.guardsIntact =
        std::all_of(buffer.begin(), buffer.begin() + kGuard, [](std::uint8_t b) { return b == kUntouched; }) &&
        std::all_of(buffer.end() - kGuard, buffer.end(), [](std::uint8_t b) { return b == kUntouched; });
    return decoded;
}

}  // namespace

TEST(Rle8, DecodesRunsLiteralsJumpsAndTheEnds) {
    const Bytes stream = {
        3, 5, 0, 3, 7, 8, 9, 0, 0, 0,        // bottom row: a run, an odd literal and its pad, end of line
        0, 4, 1, 2, 3, 4, 0, 2, 1, 0, 2, 6,  // an even literal, a jump along the row, a run
        0, 0,                                // end of line
        0, 2, 2, 1,                          // a jump over the third row into the top row
        3, 4,                                //
        0, 1,                                // end of bitmap
        8, 9,                                // after the end: never drawn
    };
    const Decoded decoded = decode(stream, 8, 4);
    const Bytes expected = {
        0, 0, 4, 4, 4, 0, 0, 0,  //
        0, 0, 0, 0, 0, 0, 0, 0,  //
        1, 2, 3, 4, 0, 6, 6, 0,  //
        5, 5, 5, 7, 8, 9, 0, 0,  //
    };
    EXPECT_EQ(decoded.picture, expected);
    EXPECT_TRUE(decoded.guardsIntact);
}

TEST(Rle8, HostileStreamsStayInsideThePicture) {
    struct Case {
        const char* name;
        Bytes stream;
        Bytes expected;  // 4 x 3, top row first
    };
    const Case cases[] = {
        {"a run past the row's end is clipped", {200, 7, 1, 3, 0, 0, 1, 2}, {0, 0, 0, 0, 2, 0, 0, 0, 7, 7, 7, 7}},
        {"a literal past the row's end is clipped",
         {0, 6, 1, 2, 3, 4, 5, 6, 0, 0, 1, 9},
         {0, 0, 0, 0, 9, 0, 0, 0, 1, 2, 3, 4}},
        {"a jump past the top ends the picture", {1, 1, 0, 2, 255, 255, 4, 7}, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"a jump past the row's end drops the row's rest",
         {0, 2, 10, 0, 2, 7, 0, 0, 1, 5},
         {0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0}},
        {"repeated jumps stay at the edges",
         {0, 2, 255, 0, 0, 2, 255, 0, 0, 2, 255, 0, 0, 0, 1, 8},
         {0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0}},
        {"more line ends than rows", {0, 0, 0, 0, 0, 0, 0, 0, 4, 7}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a run without its index", {2, 7, 3}, {0, 0, 0, 0, 0, 0, 0, 0, 7, 7, 0, 0}},
        {"a literal cut short", {0, 5, 1, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0}},
        {"an odd literal without its pad", {0, 3, 1, 2, 3}, {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 0}},
        {"a jump cut short", {1, 1, 0, 2, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"no end of bitmap", {4, 1, 0, 0, 4, 2, 0, 0, 4, 3}, {3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1}},
        {"an empty stream", {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Decoded decoded = decode(c.stream, 4, 3);
        EXPECT_EQ(decoded.picture, c.expected) << c.name;
        EXPECT_TRUE(decoded.guardsIntact) << c.name;
    }
}

TEST(Rle8, LeavesABufferAloneThatThePictureDoesNotFit) {
    const Bytes stream = {4, 9, 0, 0, 4, 9};
    struct Case {
        int width;
        int height;
    };
    for (const Case c : {Case{4, 3}, Case{0, 3}, Case{-4, 3}, Case{4, -3}}) {
        Bytes buffer(11, kUntouched);
        converter::DecodeRle8(stream, c.width, c.height, buffer);
        EXPECT_EQ(buffer, Bytes(11, kUntouched)) << c.width << " x " << c.height;
    }
}
