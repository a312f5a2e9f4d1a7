#include "platform/audio/midi_synth.h"

#include <sys/mman.h>
#include <unistd.h>

namespace platform {

std::unique_ptr<MidiSynth> MidiSynth::create(const FluidLibrary& fluid, int sampleRate, int channels,
                                             const SynthQuality& quality) {
    std::unique_ptr<MidiSynth> made(new MidiSynth(fluid, channels));
    made->settings_ = fluid.new_settings();
    if (!made->settings_) return nullptr;
    FluidSettings* settings = made->settings_;
    fluid.settings_setnum(settings, "synth.sample-rate", sampleRate);
    // As loud as the mixer plays FluidSynth at full volume, five times FluidSynth's own gain.
    fluid.settings_setnum(settings, "synth.gain", 1.0);
    fluid.settings_setint(settings, "synth.polyphony", quality.polyphony);
    fluid.settings_setint(settings, "synth.reverb.active", quality.reverb ? 1 : 0);
    fluid.settings_setint(settings, "synth.chorus.active", quality.chorus ? 1 : 0);
    // Pinning the samples in memory needs a right the game rarely has, and only warns without it.
    fluid.settings_setint(settings, "synth.lock-memory", 0);
    made->synth_ = fluid.new_synth(settings);
    if (!made->synth_) return nullptr;
    fluid.synth_set_interp_method(made->synth_, kFluidAllChannels, quality.interpolation);
    made->player_ = fluid.new_player(made->synth_);
    if (!made->player_) return nullptr;
    return made;
}

MidiSynth::~MidiSynth() {
    if (player_) fluid_.delete_player(player_);
    if (synth_) fluid_.delete_synth(synth_);
    if (settings_) fluid_.delete_settings(settings_);
}

bool MidiSynth::loadSoundFont(const std::string& path) {
    fluid_.settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    return fluid_.synth_sfload(synth_, path.c_str(), 1) != kFluidFailed;
}

// FluidSynth reads fonts by name: the cut one is handed over as a file in memory.
bool MidiSynth::loadSoundFont(std::vector<std::uint8_t> font) {
    const int descriptor = ::memfd_create("vadi-sound-font", MFD_CLOEXEC);
    if (descriptor < 0) return false;
    bool written = true;
    for (std::size_t done = 0; written && done < font.size();) {
        const ssize_t wrote = ::write(descriptor, font.data() + done, font.size() - done);
        written = wrote > 0;
        if (written) done += static_cast<std::size_t>(wrote);
    }
    // Gone before FluidSynth reads its own copy of the samples.
    std::vector<std::uint8_t>().swap(font);
    fluid_.settings_setint(settings_, "synth.dynamic-sample-loading", 0);
    const std::string path = "/proc/self/fd/" + std::to_string(descriptor);
    const bool loaded = written && fluid_.synth_sfload(synth_, path.c_str(), 1) != kFluidFailed;
    ::close(descriptor);
    return loaded;
}

bool MidiSynth::loadSong(std::vector<std::uint8_t> midi) {
    midi_ = std::move(midi);
    return fluid_.player_add_mem(player_, midi_.data(), midi_.size()) == kFluidOk &&
           fluid_.player_play(player_) == kFluidOk;
}

// Left and right go to the device's first two channels, or both to its only one.
void MidiSynth::render(std::uint8_t* stream, int bytes) {
    const int frames = bytes / (2 * channels_);
    fluid_.synth_write_s16(synth_, frames, stream, 0, channels_, stream, channels_ > 1 ? 1 : 0, channels_);
}

bool MidiSynth::finished() {
    return fluid_.player_get_status(player_) != kFluidPlayerPlaying;
}

}  // namespace platform
