/*
 * Computes the checksum with one table lookup per byte, from a table built at compile time by
 * eight shift steps per entry.
 */
#include "platform/crc32.h"

#include <array>

namespace platform {
namespace {

constexpr std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) c = kTable[(c ^ byte) & 0xFF] ^ (c >> 8);
    // Undoes the starting value for empty input, which gives 0.
    return c ^ 0xFFFFFFFFu;
}

}  // namespace platform
