#pragma once
// Which deal a new game takes: the number of the calendar time, or, with Options > Winnable
// deals only, the first number from it whose deal the solver proves winnable. That search
// runs in the background, and the game is dealt when it ends: no click and no repaint waits
// for it.
#include <cstdint>
#include <functional>

#include "game/engine/settings_record.h"
#include "platform/background_worker.h"

namespace game {

class NewDeals {
public:
    explicit NewDeals(platform::PostToWindowThread post);

    bool winnableOnly() const { return winnableOnly_; }
    void setWinnableOnly(bool on) { winnableOnly_ = on; }

    // `deal` gets the number on the window's thread: at once, or once the search has found it.
    // A newer choice drops one still searching.
    void choose(std::uint32_t now, bool klondike, engine::Level level, engine::ScoreMode score,
                std::function<void(std::uint32_t)> deal);
    bool searching() const { return worker_.busy(); }

private:
    bool winnableOnly_ = false;
    platform::BackgroundWorker worker_;
};

}  // namespace game
