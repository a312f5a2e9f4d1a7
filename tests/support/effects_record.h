#pragma once
// Stands in for the sound device: every effect the game starts, by its file's path.
#include <string>
#include <vector>

#include "platform/audio/sound_effects.h"

namespace fixture {

class EffectsRecord final : public platform::SoundEffects {
public:
    bool play(const std::string& path) override {
        played.push_back(path);
        return true;
    }

    std::vector<std::string> played;
};

}  // namespace fixture
