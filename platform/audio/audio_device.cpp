#include "platform/audio/audio_device.h"

#include <mutex>

#include "platform/audio/music_stream.h"

namespace platform {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 2048;

// Whoever lets go last closes the device, and nobody opens it again until that is done.
std::mutex deviceLock;
AudioDevice* openDevice = nullptr;
int deviceUsers = 0;

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::open() {
    const std::lock_guard lock(deviceLock);
    if (!openDevice) {
        const MixerLibrary* mixer = mixerLibrary();
        if (!mixer) return nullptr;
        // SDL would otherwise catch SIGINT and SIGTERM for its own event queue, which this
        // program never reads, and the game could no longer be ended by them.
        mixer->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (mixer->InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (mixer->OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
            mixer->QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        // The mixer keeps the 16-bit samples it was asked for, but may take another rate or
        // channel count.
        int frequency = kFrequency;
        Uint16 format = AUDIO_S16SYS;
        int channels = kChannels;
        mixer->QuerySpec(&frequency, &format, &channels);
        mixer->HookMusicFinished(musicFinished);
        openDevice = new AudioDevice(*mixer, frequency, channels);
    }
    ++deviceUsers;
    return std::shared_ptr<AudioDevice>(openDevice, [](AudioDevice* device) {
        const std::lock_guard lock(deviceLock);
        if (--deviceUsers > 0) return;
        delete device;
        openDevice = nullptr;
    });
}

AudioDevice::~AudioDevice() {
    mixer_.HaltChannel(-1);
    haltMusic(mixer_);
    mixer_.HookMusicFinished(nullptr);
    mixer_.CloseAudio();
    mixer_.QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
