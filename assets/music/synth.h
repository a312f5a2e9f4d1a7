#pragma once
// Our own small synthesiser: renders a piece to 16-bit mono PCM in a WAV file, so that a
// song can be encoded to MP3 without any instrument samples from outside.
#include <cstdint>
#include <vector>

#include "assets/music/score.h"

namespace music {

inline constexpr int kSampleRate = 44100;

// Samples between -1 and 1, the reverberation's tail included.
std::vector<float> render(const Piece& piece);

std::vector<std::uint8_t> waveFileOf(const std::vector<float>& samples);

}  // namespace music
