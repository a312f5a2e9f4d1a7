#include "platform/audio/wav_player.h"

#include "platform/audio/mixer_library.h"

namespace platform {

// One loaded sound per file: a file is read at its first play only.
struct WavPlayer::Device {
    const MixerLibrary* mixer = nullptr;
    bool failed = false;
    std::map<std::string, Mix_Chunk*> sounds;

    bool open() {
        if (mixer || failed) return mixer != nullptr;
        const MixerLibrary* library = mixerLibrary();
        failed = !library || library->InitSubSystem(SDL_INIT_AUDIO) != 0;
        if (!failed && library->OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
            library->QuitSubSystem(SDL_INIT_AUDIO);
            failed = true;
        }
        if (!failed) mixer = library;
        return mixer != nullptr;
    }

    ~Device() {
        if (!mixer) return;
        mixer->HaltChannel(-1);
        for (auto& [path, chunk] : sounds) mixer->FreeChunk(chunk);
        mixer->CloseAudio();
        mixer->QuitSubSystem(SDL_INIT_AUDIO);
    }
};

WavPlayer::WavPlayer() : device_(std::make_unique<Device>()) {}
WavPlayer::~WavPlayer() = default;

bool WavPlayer::play(const std::string& path) {
    if (!device_->open()) return false;
    auto found = device_->sounds.find(path);
    if (found == device_->sounds.end()) {
        Mix_Chunk* chunk = device_->mixer->LoadWAV_RW(device_->mixer->RWFromFile(path.c_str(), "rb"), 1);
        if (!chunk) return false;
        found = device_->sounds.emplace(path, chunk).first;
    }
    return device_->mixer->PlayChannelTimed(-1, found->second, 0, -1) >= 0;
}

}  // namespace platform
