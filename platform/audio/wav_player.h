#pragma once
// Short sound effects from WAV files, played without waiting: the card sound and the
// end-of-game fanfare. The sound device is opened at the first play, not at start-up.
#include <map>
#include <memory>
#include <string>

namespace platform {

class WavPlayer {
public:
    WavPlayer();
    ~WavPlayer();
    WavPlayer(const WavPlayer&) = delete;
    WavPlayer& operator=(const WavPlayer&) = delete;

    // Starts the file playing and returns at once; false when the file or the device
    // cannot be used, which the game never reports.
    bool play(const std::string& path);

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace platform
