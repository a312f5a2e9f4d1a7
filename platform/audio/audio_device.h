#pragma once
// The opened sound device, shared by the sound effects and the songs: opened by the first
// player that needs it and closed when the last one lets go. Songs load on a thread of their
// own while the effects play on the window's, so both happen under one lock.
#include <memory>

#include "platform/audio/mixer_library.h"

namespace platform {

class AudioDevice {
public:
    // The open device, or null when the mixer cannot be loaded or the device not opened.
    static std::shared_ptr<AudioDevice> open();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    const MixerLibrary& mixer() const { return mixer_; }
    // What the device took: frames a second, and channels of 16-bit samples a frame.
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }

private:
    AudioDevice(const MixerLibrary& mixer, int frequency, int channels)
        : mixer_(mixer), frequency_(frequency), channels_(channels) {}
    ~AudioDevice();

    const MixerLibrary& mixer_;
    int frequency_;
    int channels_;
};

}  // namespace platform
