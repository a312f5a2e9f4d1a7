#pragma once
// One MIDI song on a FluidSynth synthesiser of its own, rendered into the mixer's music
// stream. Made and loaded on any thread, rendered on the audio thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/fluid_library.h"
#include "platform/audio/rendered_song.h"

namespace platform {

// How the synthesiser renders: what it costs in memory and CPU against what is heard.
struct SynthQuality {
    int polyphony;
    bool reverb;
    bool chorus;
    int interpolation;
};

// FluidSynth's own defaults, which the mixer plays with: the reference the game is heard
// against.
inline constexpr SynthQuality kRichestSynthQuality{256, true, true, kFluidInterpolationFourthOrder};

// What the game plays with. Its rendering of the bundled songs is the reference's to the
// hundredth of a decibel in every band (bench/synth_bench): 64 voices, the most a General
// MIDI song is written for, are never all taken, and samples loaded on demand sound the same.
// Linear interpolation or no effects would save little CPU and change the sound.
inline constexpr SynthQuality kGameSynthQuality{64, true, true, kFluidInterpolationFourthOrder};

class MidiSynth final : public RenderedSong {
public:
    // For a device of `sampleRate` frames a second and `channels` 16-bit channels a frame;
    // null when FluidSynth cannot make a synthesiser.
    static std::unique_ptr<MidiSynth> create(const FluidLibrary& fluid, int sampleRate, int channels,
                                             const SynthQuality& quality);
    ~MidiSynth() override;
    MidiSynth(const MidiSynth&) = delete;
    MidiSynth& operator=(const MidiSynth&) = delete;

    // The whole font, each sample read when an instrument that plays it is selected.
    bool loadSoundFont(const std::string& path);
    // A font cut for the song (formats/sound_font_cut.h), read whole.
    bool loadSoundFont(std::vector<std::uint8_t> font);
    // Takes a standard MIDI file whole and starts its player; the song sounds once rendered.
    bool loadSong(std::vector<std::uint8_t> midi);

    void render(std::uint8_t* stream, int bytes) override;
    bool finished() override;

private:
    MidiSynth(const FluidLibrary& fluid, int channels) : fluid_(fluid), channels_(channels) {}

    const FluidLibrary& fluid_;
    int channels_;
    FluidSettings* settings_ = nullptr;
    FluidSynth* synth_ = nullptr;
    FluidPlayer* player_ = nullptr;
    std::vector<std::uint8_t> midi_;
};

}  // namespace platform
