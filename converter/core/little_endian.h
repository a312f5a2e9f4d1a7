#pragma once
// Little-endian fields of BMP headers and card-set records. Every access is checked
// against the span, so a wrong offset reads 0 or writes nothing instead of leaving it.
#include <cstddef>
#include <cstdint>
#include <span>

namespace converter {

inline std::uint16_t readU16LE(std::span<const std::uint8_t> bytes, std::size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < 2) return 0;
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

inline std::uint32_t readU32LE(std::span<const std::uint8_t> bytes, std::size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < 4) return 0;
    return static_cast<std::uint32_t>(readU16LE(bytes, offset)) |
           static_cast<std::uint32_t>(readU16LE(bytes, offset + 2)) << 16;
}

inline std::int32_t readI32LE(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int32_t>(readU32LE(bytes, offset));
}

inline void writeU16LE(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
    if (offset > bytes.size() || bytes.size() - offset < 2) return;
    bytes[offset] = static_cast<std::uint8_t>(value);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void writeU32LE(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value) {
    writeU16LE(bytes, offset, static_cast<std::uint16_t>(value));
    writeU16LE(bytes, offset + 2, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace converter
