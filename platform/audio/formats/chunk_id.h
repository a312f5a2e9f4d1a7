#pragma once
// The name of a chunk of a RIFF file or a standard MIDI file: four characters, compared as
// they lie in the file, whatever the byte order of the numbers around them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

struct ChunkId {
    std::array<std::uint8_t, 4> chars{};

    constexpr ChunkId() = default;
    constexpr explicit ChunkId(const char (&name)[5])
        : chars{static_cast<std::uint8_t>(name[0]), static_cast<std::uint8_t>(name[1]),
                static_cast<std::uint8_t>(name[2]), static_cast<std::uint8_t>(name[3])} {}

    // The four bytes from `offset`; all zero when they are not all there.
    static ChunkId at(std::span<const std::uint8_t> bytes, std::size_t offset) {
        ChunkId id;
        if (offset > bytes.size() || bytes.size() - offset < id.chars.size()) return id;
        for (std::size_t i = 0; i < id.chars.size(); ++i) id.chars[i] = bytes[offset + i];
        return id;
    }

    bool operator==(const ChunkId&) const = default;
};

inline constexpr ChunkId kRiffId("RIFF");

}  // namespace platform
