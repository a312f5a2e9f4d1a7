/*
 * Plays the card sound if the settings allow it; CardSoundPlayed silences repeats within one drag.
 */
#include "game/session/card_sound.h"

#include "game/engine/options.h"

namespace game {

void CardSound::PlayCardSound(const engine::SettingsRecord& settings, engine::InputMode input) {
    if (!engine::soundOn(settings)) return;
    if (input == engine::InputMode::DragAndDrop && CardSoundPlayed) return;
    effects_.play(path_);
    CardSoundPlayed = true;
}

}  // namespace game
