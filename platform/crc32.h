#pragma once
// The CRC-32 of zlib and PNG (polynomial 0xEDB88320): catches a record a crash or a disk
// damaged.
#include <cstdint>
#include <span>

namespace platform {

std::uint32_t crc32(std::span<const std::uint8_t> bytes);

}  // namespace platform
