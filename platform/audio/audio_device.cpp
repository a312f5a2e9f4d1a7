#include "platform/audio/audio_device.h"

#include "platform/audio/music_stream.h"

namespace platform {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 2048;

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::open() {
    static std::weak_ptr<AudioDevice> current;
    if (auto device = current.lock()) return device;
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
    mixer->HookMusicFinished(musicFinished);
    std::shared_ptr<AudioDevice> device(new AudioDevice(*mixer));
    current = device;
    return device;
}

AudioDevice::~AudioDevice() {
    mixer_.HaltChannel(-1);
    haltMusic(mixer_);
    mixer_.HookMusicFinished(nullptr);
    mixer_.CloseAudio();
    mixer_.QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
