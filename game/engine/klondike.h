#pragma once
// The Klondike rules. Every move takes two clicks: the first picks a card or a run, the second
// names where it goes. Clicks on the stock and on a face-down top card act at once. Every
// illegal click sounds and drops the pick.
#include "game/engine/game_state.h"
#include "game/engine/settings_record.h"
#include "game/engine/table_events.h"

namespace engine {

// One click at table pixel (x, y); it becomes the MousePoint. Outside the table area a click is
// illegal and drops any pick.
void KlondikeClick(GameState& state, SettingsRecord& settings, TableEvents& events, int x, int y);

// Puts the picked single card onto foundation f (0-3), or refuses with the sound.
void MoveToFoundation(GameState& state, SettingsRecord& settings, TableEvents& events, int foundation);
// The second click on the picked card itself: onto the first foundation that takes it. In
// drag 'n drop input this does nothing, silently.
void SendToFoundation(GameState& state, SettingsRecord& settings, TableEvents& events);

}  // namespace engine
