#pragma once
// A song loaded for one of the song players: decoded by the mixer or rendered by the
// program; cut off and freed with it. Loaded on any thread; played, cut off and freed on the
// window thread.
#include <memory>

#include "platform/audio/audio_device.h"
#include "platform/audio/music_stream.h"

namespace platform {

struct LoadedSong {
    LoadedSong(std::shared_ptr<AudioDevice> opened, Mix_Music* loaded) : device(std::move(opened)), music(loaded) {}
    LoadedSong(std::shared_ptr<AudioDevice> opened, std::unique_ptr<RenderedSong> song)
        : device(std::move(opened)), rendered(std::move(song)) {}
    LoadedSong(const LoadedSong&) = delete;
    LoadedSong& operator=(const LoadedSong&) = delete;
    ~LoadedSong() {
        halt();
        if (music) device->mixer().FreeMusic(music);
    }

    const MixerLibrary& mixer() const { return device->mixer(); }

    // False when the mixer refuses it.
    bool play(PlayEnded ended) {
        if (music) return playMusic(mixer(), music, std::move(ended));
        playRendered(mixer(), *rendered, std::move(ended));
        return true;
    }
    void halt() { haltMusicOf(mixer(), music ? static_cast<const void*>(music) : rendered.get()); }

    std::shared_ptr<AudioDevice> device;
    Mix_Music* music = nullptr;
    std::unique_ptr<RenderedSong> rendered;
};

}  // namespace platform
