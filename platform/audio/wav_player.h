#pragma once
// Short sound effects from WAV files, played without waiting: the card sound and the
// end-of-game fanfare. The sound device is opened at the first play, not at start-up.
#include <map>
#include <memory>
#include <string>

#include "platform/audio/sound_effects.h"

namespace platform {

class WavPlayer final : public SoundEffects {
public:
    WavPlayer();
    ~WavPlayer() override;
    WavPlayer(const WavPlayer&) = delete;
    WavPlayer& operator=(const WavPlayer&) = delete;

    bool play(const std::string& path) override;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace platform
