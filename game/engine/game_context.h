#pragma once
// What every rule acts on, bound once: the game, the live options, the widget that shows the
// table and the window around it, and how the gesture being played is made: a key plays by
// card select whatever the mouse's input is, and the options stay as the player set them.
// Small enough to pass by value.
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
    InputMode input;
};

// Cards follow the pointer in this gesture: Klondike played by drag 'n drop with the mouse.
inline bool dragGesture(const GameContext& game) {
    return game.settings.VariantSetting() == GameVariant::Klondike && game.input == InputMode::DragAndDrop;
}

}  // namespace engine
