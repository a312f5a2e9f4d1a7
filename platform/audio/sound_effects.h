#pragma once
// Short sound effects, played without waiting: what the game asks of a WAV player.
#include <string>

namespace platform {

class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    // Starts the file playing and returns at once; false when the file or the device cannot
    // be used, which the game never reports.
    virtual bool play(const std::string& path) = 0;
};

}  // namespace platform
