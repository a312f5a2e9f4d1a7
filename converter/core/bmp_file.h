#pragma once
// A BMP picture as the converter reads it: the 14-byte file header and the 40-byte
// information header, then the colour table (blue, green, red, reserved) and rows stored
// bottom row first, each padded to a multiple of 4 bytes. Uncompressed rows follow the
// colour table directly, whatever the pixel-data offset says; only RLE8 pixel data of
// 8-bit pictures is read from that offset.
//
// Pictures come from anywhere, so every byte goes through BmpFile::copyInto, the one
// place that knows where the file ends.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cardset/format.h"

namespace converter {

inline constexpr std::size_t kBmpHeaderBytes = 62;  // read before anything is decided
inline constexpr std::size_t kColourTableOffset = 54;
inline constexpr int kLargestColourTable = 256;
// A card's width of 24-bit pixels, padded.
inline constexpr std::size_t kLargestRowBytes = static_cast<std::size_t>(3 * cardset::kCardWidth + 3) / 4 * 4;
inline constexpr int kLargestRowCount = cardset::kCardHeight;
// Past this no uncompressed picture that passes the checks is ever read; RLE8 data is
// read up to it.
inline constexpr std::size_t kBmpReadLimit =
    kColourTableOffset + 4 * kLargestColourTable + kLargestRowBytes * kLargestRowCount;
// Even RLE8 data of nothing but one-pixel runs, each row ended, after the largest colour
// table ends before the limit.
static_assert(kColourTableOffset + 4 * kLargestColourTable + (2 * cardset::kCardWidth + 2) * kLargestRowCount + 2 <=
              kBmpReadLimit);

struct BmpHeader {
    bool signature = false;  // "BM"
    std::int32_t width = 0;
    std::int32_t height = 0;    // positive: bottom row first
    std::uint16_t width16 = 0;  // the writers read only the low halves of the sizes
    std::uint16_t height16 = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t pixelDataOffset = 0;
    std::uint32_t coloursUsed = 0;  // 0 means 256
};

class BmpFile {
public:
    // None when the path cannot be opened or is not a regular file.
    static std::optional<BmpFile> open(const std::string& path);

    std::uint64_t length() const { return length_; }

    // Copies the file's bytes from `offset` into `destination`. Where the file ends
    // first, the rest of `destination` keeps what it held. False when bytes that the file
    // does hold could not be read.
    bool copyInto(std::uint64_t offset, std::span<std::uint8_t> destination) const;

    // The file's bytes from `offset` when all `count` of them are held; null otherwise.
    const std::uint8_t* held(std::uint64_t offset, std::size_t count) const;

    // None when the file is shorter than the header or the header cannot be read.
    std::optional<BmpHeader> header() const;

private:
    BmpFile(std::vector<std::uint8_t> bytes, std::uint64_t length) : bytes_(std::move(bytes)), length_(length) {}

    std::vector<std::uint8_t> bytes_;  // the start of the file, at most kBmpReadLimit bytes
    std::uint64_t length_ = 0;
};

// Colour-table entries the writers read: the colours-used field, 0 and anything above
// 256 meaning 256.
int colourTableEntries(const BmpHeader& header);

}  // namespace converter
