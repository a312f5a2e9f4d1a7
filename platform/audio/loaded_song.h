#pragma once
// A song file loaded into the mixer for one of the song players; cut off and freed with it.
// Loaded on any thread; played, cut off and freed on the window thread.
#include <memory>

#include "platform/audio/audio_device.h"
#include "platform/audio/music_stream.h"

namespace platform {

struct LoadedSong {
    LoadedSong(std::shared_ptr<AudioDevice> opened, Mix_Music* loaded) : device(std::move(opened)), music(loaded) {}
    LoadedSong(const LoadedSong&) = delete;
    LoadedSong& operator=(const LoadedSong&) = delete;
    ~LoadedSong() {
        haltMusicOf(device->mixer(), music);
        device->mixer().FreeMusic(music);
    }

    const MixerLibrary& mixer() const { return device->mixer(); }

    std::shared_ptr<AudioDevice> device;
    Mix_Music* music;
};

}  // namespace platform
