#pragma once
// Our own small synthesiser: renders a piece to 16-bit mono PCM for a WAV file, so that a
// song can be encoded to MP3 without any instrument samples from outside.
#include <cstdint>
#include <vector>

#include "assets/music/score.h"

namespace music {

inline constexpr int kSampleRate = 44100;

// Samples between -1 and 1, the reverberation's tail included.
std::vector<float> render(const Piece& piece);

// The samples as 16-bit PCM.
std::vector<std::int16_t> pcmOf(const std::vector<float>& samples);

}  // namespace music
