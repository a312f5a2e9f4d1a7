#pragma once
// The second stage of a cut: what of a font (sound_font.h) a song needs. The presets it
// plays and those FluidSynth falls back on, their instruments, and their samples with the
// other side of every stereo pair.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "platform/audio/formats/midi_presets.h"
#include "platform/audio/formats/sound_font.h"

namespace platform {

// From `first` up to, not including, `end`.
struct IndexRange {
    std::size_t first = 0;
    std::size_t end = 0;
    std::size_t size() const { return end - first; }
};

// One bag of a preset or an instrument: its generators and its modulators.
struct Zone {
    IndexRange generators;
    IndexRange modulators;
};

// A preset or an instrument the cut keeps: its place in the font, and its zones.
struct KeptEntry {
    std::size_t index = 0;
    std::vector<Zone> zones;
};

// The places in a list of those kept, and the new places they take in the cut: the same
// order, without the gaps.
class Renumbering {
public:
    explicit Renumbering(std::size_t count = 0) : newIndex_(count, -1) {}
    // False when the list has no such place.
    bool keep(std::size_t index);
    bool kept(std::size_t index) const { return index < newIndex_.size() && newIndex_[index] >= 0; }
    // Numbers those kept in their old order; their old places.
    std::vector<std::size_t> number();
    // The new place of one kept and numbered.
    std::uint16_t newIndexOf(std::size_t index) const { return static_cast<std::uint16_t>(newIndex_[index]); }

private:
    std::vector<int> newIndex_;
};

struct FontSelection {
    std::vector<KeptEntry> presets;
    std::vector<KeptEntry> instruments;
    std::vector<std::size_t> samples;
    Renumbering instrumentNumbers;
    Renumbering sampleNumbers;
};

// None when none of the presets is in the font, or what they need does not lie in it or
// cannot be numbered in a cut.
std::optional<FontSelection> selectForSong(const SoundFont& font, const std::set<MidiPreset>& played);

}  // namespace platform
