#pragma once
// The windows' pictures are JPEG files built into the programs; libjpeg's decompression
// interface turns them into 0xFFRRGGBB pixels, top row first, ready for a QImage.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// None for data that is not a JPEG picture libjpeg can decode completely, or that would
// be larger than `maxPixels`.
std::optional<DecodedPicture> decodeJpeg(std::span<const std::uint8_t> data, std::size_t maxPixels = 4096u * 4096u);

}  // namespace platform
