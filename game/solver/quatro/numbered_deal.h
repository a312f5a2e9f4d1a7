#pragma once
// A Quatro game without a window, dealt from a deal number: the shuffle seeded with that
// number, which is the deal the game makes at that calendar time.
#include <ctime>

#include "game/engine/game_status.h"
#include "game/engine/settings_record.h"
#include "game/engine/table.h"
#include "game/solver/quatro/position.h"

namespace solver::quatro {

class NumberedDeal {
public:
    explicit NumberedDeal(std::time_t number);
    NumberedDeal(const NumberedDeal&) = delete;
    NumberedDeal& operator=(const NumberedDeal&) = delete;

    engine::Table& table() { return table_; }
    Position position() const { return PositionOf(table_.state()); }

private:
    engine::SettingsRecord settings_;
    engine::NoStatus status_;
    engine::Table table_{settings_, status_};
};

}  // namespace solver::quatro
