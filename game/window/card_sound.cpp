/*
 * Plays the sound unless the settings silence it or, with drag and drop, it has sounded since the
 * last release.
 */
#include "game/window/card_sound.h"

#include "game/engine/options.h"

namespace game {

void CardSound::PlayCardSound(const engine::SettingsRecord& settings) {
    if (settings.SoundOn() != '1') return;
    if (engine::dragAndDropInput(settings) && CardSoundPlayed) return;
    player_.play(path_);
    ++timesPlayed_;
    CardSoundPlayed = true;
}

}  // namespace game
