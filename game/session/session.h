#pragma once
// One game as a player lives it: the options, the table they are played by, and the keyboard's
// place on it. The windows hand it what the player does and paint what it holds.
#include "game/engine/settings_record.h"
#include "game/engine/table.h"
#include "game/session/table_keys.h"

namespace game {

struct Session {
    explicit Session(engine::GameStatus& status) : table(settings, status) {}

    engine::SettingsRecord settings;
    engine::Table table;
    TableKeys keys;
};

}  // namespace game
