#pragma once
// Standard MIDI file, format 1: a first track with the tempo, metre and title, then one
// track per voice on its own channel, each opened by its instrument.
#include <cstdint>
#include <vector>

#include "assets/music/score.h"

namespace music {

std::vector<std::uint8_t> midiFileOf(const Piece& piece);

}  // namespace music
