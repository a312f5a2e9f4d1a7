#pragma once
// The WAV files our generators write: 16-bit mono PCM.
#include <cstdint>
#include <vector>

namespace sounds {

std::vector<std::uint8_t> waveFileOf(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate);

}  // namespace sounds
