#pragma once
// The shuffle, the two deals and the commands that start a new game.
#include <array>
#include <ctime>

#include "game/engine/game_state.h"
#include "game/engine/settings_record.h"
#include "game/engine/table_events.h"

namespace engine {

using DeckOrder = std::array<CardCode, kCardCount>;

// Fills Deck from the calendar time: each of the three phases seeds the generator anew with
// it, so deals started within the same second are the same game.
void ShuffleDeck(GameState& state, std::time_t now);
void ShuffleDeck(GameState& state, SettingsRecord& settings, TableEvents& events, std::time_t now);

// The deals do not repaint; their callers invalidate the window.
void DealKlondike(GameState& state, SettingsRecord& settings, TableEvents& events, std::time_t now);
void DealQuatro(GameState& state, SettingsRecord& settings, TableEvents& events, std::time_t now);
// The same deals from a given deck order instead of a shuffle.
void DealKlondikeFrom(GameState& state, SettingsRecord& settings, TableEvents& events, const DeckOrder& deck);
void DealQuatroFrom(GameState& state, SettingsRecord& settings, TableEvents& events, const DeckOrder& deck);

void Restart1Click(GameState& state, SettingsRecord& settings, TableEvents& events, std::time_t now);
void Klondike1Click(GameState& state, SettingsRecord& settings, TableEvents& events, std::time_t now);
// Refused on the smallest display class: the running Klondike game stays as it was.
void Quatro1Click(GameState& state, SettingsRecord& settings, TableEvents& events, std::time_t now);

}  // namespace engine
