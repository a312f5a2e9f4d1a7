#pragma once
// Everything the table shows and the rules change, owned once by the main window.
#include "game/engine/game_state.h"
#include "game/engine/settings_record.h"
#include "game/engine/undo_history.h"
#include "game/window/card_pictures.h"

namespace game {

struct TableModel {
    engine::GameState state;
    engine::SettingsRecord settings;
    engine::UndoHistory history;
    CardPictures pictures;
    // Clicks on the table reach the rules only when a card set is loaded or known to exist.
    bool CardSetLoaded = false;
};

}  // namespace game
