#pragma once
// Everything the table shows and the rules change, owned once by the main window.
#include "game/engine/settings_record.h"
#include "game/engine/table.h"
#include "game/window/card_pictures.h"

namespace game {

struct TableModel {
    explicit TableModel(engine::GameStatus& status) : table(settings, status) {}

    engine::SettingsRecord settings;
    engine::Table table;
    CardPictures pictures;
};

}  // namespace game
