#pragma once
// What every rule acts on, bound once: the game, the live options, the widget that shows the
// table and the window around it. Small enough to pass by value.
#include "game/engine/game_state.h"
#include "game/engine/game_status.h"
#include "game/engine/settings_record.h"
#include "game/engine/table_surface.h"

namespace engine {

struct GameContext {
    GameState& state;
    SettingsRecord& settings;
    TableSurface& surface;
    GameStatus& status;
};

}  // namespace engine
