/*
 * Settles the number of the next deal and hands it to the caller's function, either inside the
 * call or later from a background search. The worker holds one choice at a time, so a new one
 * starts by dropping the old.
 */
#include "game/session/new_deals.h"

#include "game/solver/quatro/winnable_deal.h"
#include "game/solver/winnable_deal.h"

namespace game {

NewDeals::NewDeals(platform::PostToWindowThread post) : worker_(std::move(post)) {}

void NewDeals::choose(std::uint32_t now, bool klondike, engine::Level level, engine::ScoreMode score,
                      std::function<void(std::uint32_t)> deal) {
    // Needed for an immediate deal too: a search left running could otherwise deal over the new
    // game later.
    worker_.cancel();
    if (!winnableOnly_) {
        deal(now);
        return;
    }
    worker_.request([now, klondike, level, score, deal = std::move(deal)](
                        const std::atomic<bool>& stop) -> platform::BackgroundWorker::Delivery {
        const auto number = klondike ? solver::WinnableDealFrom(now, level, score, &stop)
                                     : solver::quatro::WinnableDealFrom(now, &stop);
        // Without a number nothing is delivered, so the table keeps its game.
        if (!number) return nullptr;
        return [deal, number = *number] { deal(number); };
    });
}

}  // namespace game
