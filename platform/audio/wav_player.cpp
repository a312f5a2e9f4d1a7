/*
 * Each play opens the device if needed, looks the path up among the loaded chunks, loads the file
 * on a miss and starts the chunk on a mixer channel. Device keeps the chunks beside the mixer that
 * must free them.
 */
#include "platform/audio/wav_player.h"

#include "platform/audio/audio_device.h"
#include "platform/audio/file_source.h"

namespace platform {

// One loaded sound per file: a file is read at its first play only.
struct WavPlayer::Device {
    std::shared_ptr<AudioDevice> device;
    bool failed = false;
    std::map<std::string, Mix_Chunk*> sounds;

    bool open() {
        // A failed open is remembered, so later plays return false without trying again.
        if (!device && !failed) {
            device = AudioDevice::open();
            failed = !device;
        }
        return device != nullptr;
    }

    ~Device() {
        if (!device) return;
        // Halted first, so no chunk is still playing when it is freed.
        device->mixer().HaltChannel(-1);
        for (auto& [path, chunk] : sounds) device->mixer().FreeChunk(chunk);
    }
};

WavPlayer::WavPlayer() : device_(std::make_unique<Device>()) {}
WavPlayer::~WavPlayer() = default;

bool WavPlayer::play(const std::string& path) {
    if (!device_->open()) return false;
    const MixerLibrary& mixer = device_->device->mixer();
    auto found = device_->sounds.find(path);
    if (found == device_->sounds.end()) {
        auto file = InputFile::open(path);
        SDL_RWops* source = file ? mixerSourceOf(mixer, std::move(*file)) : nullptr;
        // The 1 makes the mixer close the source, even when loading fails.
        Mix_Chunk* chunk = source ? mixer.LoadWAV_RW(source, 1) : nullptr;
        if (!chunk) return false;
        found = device_->sounds.emplace(path, chunk).first;
    }
    return mixer.PlayChannelTimed(-1, found->second, 0, -1) >= 0;
}

}  // namespace platform
