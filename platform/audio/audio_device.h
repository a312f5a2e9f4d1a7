#pragma once
// The opened sound device, shared by the sound effects and the songs: opened by the first
// player that needs it and closed when the last one lets go. Window thread only.
#include <memory>

#include "platform/audio/mixer_library.h"

namespace platform {

class AudioDevice {
public:
    // The open device, or null when the mixer cannot be loaded or the device not opened.
    static std::shared_ptr<AudioDevice> open();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    const MixerLibrary& mixer() const { return mixer_; }

private:
    explicit AudioDevice(const MixerLibrary& mixer) : mixer_(mixer) {}

    const MixerLibrary& mixer_;
};

}  // namespace platform
