#pragma once
// The RLE8 pixel data of 8-bit BMP pictures, which ImageMagick and most paint tools write
// by default: (count, index) runs, and after a 0 byte an escape: 0 end of line, 1 end of
// bitmap, 2 a jump by (dx, dy), 3-255 that many literal indices padded to an even count.
// Rows come bottom row first.
#include <cstdint>
#include <span>

namespace converter {

inline constexpr std::uint32_t kRle8Compression = 1;

// Decodes `stream` into `indices`, `width` x `height`, top row first. Pixels the stream
// never sets are 0; runs, literals and jumps past a row's end or the picture's top are
// clipped, and a stream that ends early simply stops. Nothing is written outside the
// first width x height entries of `indices`, and nothing at all when they do not fit.
void DecodeRle8(std::span<const std::uint8_t> stream, int width, int height, std::span<std::uint8_t> indices);

}  // namespace converter
