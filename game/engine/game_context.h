#pragma once
// What every rule acts on, bound once: the game, the live options and the window's effects.
// Small enough to pass by value.
#include "game/engine/game_state.h"
#include "game/engine/settings_record.h"
#include "game/engine/table_events.h"

namespace engine {

struct GameContext {
    GameState& state;
    SettingsRecord& settings;
    TableEvents& events;
};

}  // namespace engine
