#pragma once
// The instruments a standard MIDI file plays: for every note, the bank and program its
// channel has selected when the note starts, as FluidSynth selects them (GS style: bank
// select's MSB alone chooses the bank; channel 10 plays the drum kits of bank 128).
#include <cstdint>
#include <set>
#include <span>

namespace platform {

inline constexpr int kDrumBank = 128;

struct MidiPreset {
    int bank = 0;
    int program = 0;
    auto operator<=>(const MidiPreset&) const = default;
};

// What the file plays as far as it can be read; nothing when it is no MIDI file.
std::set<MidiPreset> presetsPlayed(std::span<const std::uint8_t> midi);

}  // namespace platform
