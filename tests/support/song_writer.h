#pragma once
// Writers of small MIDI files and sound fonts, for the synthesiser's tests and fuzz seeds.
#include <cstdint>
#include <vector>

namespace fixture {

using SongBytes = std::vector<std::uint8_t>;

// A standard MIDI file of the given tracks, each its events with their delta times; the
// end of each track is added.
SongBytes midiFile(const std::vector<SongBytes>& tracks);

// A RIFF "RMID" form around a standard MIDI file.
SongBytes riffMidi(const SongBytes& midi);

struct FontPreset {
    int bank;
    int program;
};

// A small sound font: preset n plays instrument n, which has a zone for each of its samples.
struct TestSample {
    std::vector<std::int16_t> points;
    std::uint32_t loopStart, loopEnd;  // within the points
    std::uint16_t type = 1;            // 1 mono, 2 right, 4 left
    std::uint16_t link = 0;
};
struct TestFont {
    std::vector<FontPreset> presets;
    std::vector<std::vector<std::uint16_t>> zones;  // the samples of instrument n
    std::vector<TestSample> samples;
};

SongBytes soundFont(const TestFont& font);

// The font the tests cut: a piano, a preset of a stereo pair whose right side comes first,
// and a drum kit.
TestFont threePresetFont();

}  // namespace fixture
