#pragma once
// Multi-byte fields of the files the programs read and write: BMP headers, card-set headers
// and records, the settings record. Every access is checked against the span, so a wrong
// offset reads 0 or writes nothing instead of leaving it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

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

inline std::uint32_t readU32BE(std::span<const std::uint8_t> bytes, std::size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < 4) return 0;
    return static_cast<std::uint32_t>(bytes[offset]) << 24 | static_cast<std::uint32_t>(bytes[offset + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[offset + 2]) << 8 | bytes[offset + 3];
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

inline void writeU32BE(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value) {
    if (offset > bytes.size() || bytes.size() - offset < 4) return;
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// For files built field by field from the front.
inline void appendU16LE(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
    bytes.resize(bytes.size() + 2);
    writeU16LE(bytes, bytes.size() - 2, value);
}

inline void appendU32LE(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    bytes.resize(bytes.size() + 4);
    writeU32LE(bytes, bytes.size() - 4, value);
}

}  // namespace platform
