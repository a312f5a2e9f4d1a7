#include "platform/audio/wav_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

// One loaded sound per file: a file is read at its first play only.
struct WavPlayer::Device {
    bool opened = false;
    bool failed = false;
    std::map<std::string, Mix_Chunk*> sounds;

    bool open() {
        if (opened || failed) return opened;
        failed = SDL_InitSubSystem(SDL_INIT_AUDIO) != 0;
        if (!failed && Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            failed = true;
        }
        opened = !failed;
        return opened;
    }

    ~Device() {
        if (!opened) return;
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : sounds) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

WavPlayer::WavPlayer() : device_(std::make_unique<Device>()) {}
WavPlayer::~WavPlayer() = default;

bool WavPlayer::play(const std::string& path) {
    if (!device_->open()) return false;
    auto found = device_->sounds.find(path);
    if (found == device_->sounds.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) return false;
        found = device_->sounds.emplace(path, chunk).first;
    }
    return Mix_PlayChannel(-1, found->second, 0) >= 0;
}

}  // namespace platform
