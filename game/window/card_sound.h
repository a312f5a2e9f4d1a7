#pragma once
// The sound of an illegal click or drop. Off when "Sound on" is off; while dragging it
// sounds at most once until the button is released.
#include <string>

#include "game/engine/settings_record.h"
#include "platform/audio/wav_player.h"

namespace game {

class CardSound {
public:
    CardSound(platform::WavPlayer& player, std::string path) : player_(player), path_(std::move(path)) {}

    // `input`: how the gesture that sounds it is made.
    void PlayCardSound(const engine::SettingsRecord& settings, engine::InputMode input);
    void buttonReleased() { CardSoundPlayed = false; }
    // How often the sound has actually been started, for the window's tests.
    int timesPlayed() const { return timesPlayed_; }

    bool CardSoundPlayed = false;

private:
    platform::WavPlayer& player_;
    std::string path_;
    int timesPlayed_ = 0;
};

}  // namespace game
