#pragma once
// A Klondike game without a window, dealt from a deal number: the shuffle seeded with that
// number, which is the deal the game makes at that calendar time.
#include <ctime>

#include "game/engine/game_status.h"
#include "game/engine/settings_record.h"
#include "game/engine/table.h"
#include "game/solver/play_rules.h"
#include "game/solver/position.h"

namespace solver {

class NumberedDeal {
public:
    NumberedDeal(engine::Level level, engine::ScoreMode score, std::time_t number);
    NumberedDeal(const NumberedDeal&) = delete;
    NumberedDeal& operator=(const NumberedDeal&) = delete;

    engine::Table& table() { return table_; }
    const engine::SettingsRecord& settings() const { return settings_; }
    PlayRules rules() const { return PlayRulesOf(settings_); }
    Position position() const { return PositionOf(table_.state(), settings_); }

private:
    engine::SettingsRecord settings_;
    engine::NoStatus status_;
    engine::Table table_{settings_, status_};
};

}  // namespace solver
