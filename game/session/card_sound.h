#pragma once
// The sound of an illegal click or drop. Off when "Sound on" is off; while dragging it
// sounds at most once until the button is released.
#include <string>

#include "game/engine/settings_record.h"
#include "platform/audio/sound_effects.h"

namespace game {

class CardSound {
public:
    CardSound(platform::SoundEffects& effects, std::string path) : effects_(effects), path_(std::move(path)) {}

    // `input`: how the gesture that sounds it is made.
    void PlayCardSound(const engine::SettingsRecord& settings, engine::InputMode input);
    void buttonReleased() { CardSoundPlayed = false; }

    bool CardSoundPlayed = false;

private:
    platform::SoundEffects& effects_;
    std::string path_;
};

}  // namespace game
