#pragma once
// Everything the table shows and the rules change, owned once by the main window.
#include "game/engine/settings_record.h"
#include "game/engine/table.h"
#include "game/window/card_pictures.h"

namespace game {

struct TableModel {
    explicit TableModel(engine::TableEvents& events) : table(settings, events) {}

    engine::SettingsRecord settings;
    engine::Table table;
    CardPictures pictures;
    // Clicks on the table reach the rules only when a card set is loaded or known to exist.
    bool CardSetLoaded = false;
};

}  // namespace game
