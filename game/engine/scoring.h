#pragma once
// Points, the clock and the Options > Score and Options > Level commands. Klondike only.
#include <cstdint>

#include "game/engine/game_state.h"
#include "game/engine/options.h"
#include "game/engine/settings_record.h"
#include "game/engine/table_events.h"

namespace engine {

enum class MoveKind {
    ToFoundation,
    WasteToTableau,
    CardTurned,              // a move onto a card, or a run onto an empty pile, uncovered a card
    CardTurnedBySingleKing,  // a single King onto an empty pile uncovered a card
    PileEmptiedOntoCard,     // the whole pile moved onto a card
};

int PointsFor(MoveKind kind, ScoreMode mode);
// What turning the waste over costs in Normal scoring.
int RedealCost(Level level);

void Normal1Click(GameState& state, SettingsRecord& settings, TableEvents& events);
void Vegas1Click(GameState& state, SettingsRecord& settings, TableEvents& events);
void None1Click(GameState& state, SettingsRecord& settings, TableEvents& events);
void Timed1Click(GameState& state, SettingsRecord& settings, TableEvents& events);
void Easy1Click(GameState& state, SettingsRecord& settings, TableEvents& events);
void Medium1Click(GameState& state, SettingsRecord& settings, TableEvents& events);
void Hard1Click(GameState& state, SettingsRecord& settings, TableEvents& events);

// One tick of the one-second clock: the time goes up, every tenth tick costs 2 points.
void Timer2Timer(GameState& state, SettingsRecord& settings, TableEvents& events);

}  // namespace engine
