/*
 * Builds a complete WAV file in memory by appending the header fields in file order and then the
 * samples, all little-endian. Sizes are worked out first, since they precede the data.
 */
#include "assets/sounds/wave_file.h"

#include <string_view>

#include "platform/byte_order.h"

namespace sounds {
namespace {

constexpr std::uint32_t kHeaderBytes = 44;
constexpr std::uint16_t kBytesPerSample = 2;

void appendTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

std::vector<std::uint8_t> waveFileOf(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + dataBytes);
    appendTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 bytes: 100 samples make 200 data
    // bytes and a value of 236.
    platform::appendU32LE(out, kHeaderBytes - 8 + dataBytes);
    appendTag(out, "WAVEfmt ");
    platform::appendU32LE(out, 16);
    platform::appendU16LE(out, 1);  // PCM
    platform::appendU16LE(out, 1);  // mono
    platform::appendU32LE(out, sampleRate);
    platform::appendU32LE(out, sampleRate * kBytesPerSample);
    platform::appendU16LE(out, kBytesPerSample);
    platform::appendU16LE(out, 16);
    appendTag(out, "data");
    platform::appendU32LE(out, dataBytes);
    // The cast keeps the bit pattern, so -1 is stored as 0xFFFF.
    for (const std::int16_t sample : samples) platform::appendU16LE(out, static_cast<std::uint16_t>(sample));
    return out;
}

}  // namespace sounds
