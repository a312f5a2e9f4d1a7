#pragma once
// Pieces of a Klondike click shared by the rule files; not part of the engine's interface.
#include "game/engine/game_state.h"
#include "game/engine/settings_record.h"
#include "game/engine/table_events.h"

namespace engine::detail {

void StockClick(GameState& state, SettingsRecord& settings, TableEvents& events);
void WasteClick(GameState& state, SettingsRecord& settings, TableEvents& events);
void FoundationClick(GameState& state, SettingsRecord& settings, TableEvents& events, int foundation);
void FirstTableauClick(GameState& state, SettingsRecord& settings, TableEvents& events, int pile, int clickRow);
void SecondTableauClick(GameState& state, SettingsRecord& settings, TableEvents& events, int pile, int clickRow);

// The picked card still lies where the pick says: on top of the waste, or in its tableau
// cell, a single card uncovered.
bool PickInPlace(const GameState& state);

// Turns the card under the picked tableau card face up when it is face down; true when it did.
bool TurnCardUnderSource(GameState& state);

// Repaints the source pile from the first cell the move changed.
void RepaintSourcePile(const GameState& state, TableEvents& events, bool cardUnderTurned);

}  // namespace engine::detail
