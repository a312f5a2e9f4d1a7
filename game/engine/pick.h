#pragma once
// Showing and dropping the pick. In card-select input the window draws a frame around it; in
// drag 'n drop input (Klondike) showing a pick starts a drag, unless the press lay more than
// 127 pixels below the top of the picked card (a click below a pile's last card), which only
// sounds.
#include "game/engine/game_state.h"
#include "game/engine/settings_record.h"
#include "game/engine/table_events.h"

namespace engine {

void ShowPick(GameState& state, SettingsRecord& settings, TableEvents& events, int column, int row, int count);
void HidePick(GameState& state, SettingsRecord& settings, TableEvents& events);
// Drops any pick: nothing selected, no Hard move allowed, frame hidden.
void CancelPick(GameState& state, SettingsRecord& settings, TableEvents& events);
// A Klondike pick or a marked Quatro card ends with the game it was made in.
void EndPendingPick(GameState& state, SettingsRecord& settings, TableEvents& events);

}  // namespace engine
