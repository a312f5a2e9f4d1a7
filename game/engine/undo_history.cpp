#include "game/engine/undo_history.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "game/engine/options.h"
#include "game/engine/pick.h"
#include "game/engine/piles.h"
#include "game/engine/rules_internal.h"

namespace engine {

namespace {

template <typename Cells>
bool sameCells(const Cells& a, const Cells& b) {
    return std::equal(std::begin(a), std::end(a), std::begin(b));
}

// The points the clock took since `earlier`: every tenth tick since then cost its penalty.
std::int32_t penaltiesSince(const GameState& earlier, const GameState& now) {
    const std::int64_t ticks = std::max<std::int64_t>(0, std::int64_t{now.ElapsedSeconds} - earlier.ElapsedSeconds);
    const std::int64_t charges = (earlier.PenaltyTick + ticks) / rules::detail::kTicksPerPenalty;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(charges * rules::detail::kPenaltyPoints, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

bool CardsDiffer(const GameState& a, const GameState& b) {
    for (int pile = 0; pile < kPileCount; ++pile) {
        if (!sameCells(a.Tableau[pile], b.Tableau[pile])) return true;
    }
    return !sameCells(a.Stock, b.Stock) || a.StockCount != b.StockCount || !sameCells(a.Waste, b.Waste) ||
           a.WasteTop != b.WasteTop || !sameCells(a.Foundations, b.Foundations) || a.PlacedCount != b.PlacedCount ||
           a.QuatroPhase != b.QuatroPhase || a.QuatroOver != b.QuatroOver;
}

bool GameWon(const GameState& state, const SettingsRecord& settings) {
    return isKlondike(settings) ? AllFoundationsComplete(state) : state.QuatroOver != 0;
}

void UndoHistory::beginAction(const GameState& state) {
    before_ = state;
    actionOpen_ = true;
}

bool UndoHistory::finishAction(const GameState& state) {
    if (!actionOpen_) return false;
    actionOpen_ = false;
    if (!CardsDiffer(before_, state)) return false;
    if (steps_.size() == kStepLimit) steps_.pop_front();
    steps_.push_back(before_);
    return true;
}

bool UndoHistory::canUndo(const GameState& state, const SettingsRecord& settings) const {
    return !steps_.empty() && state.DragActive == 0 && !GameWon(state, settings);
}

void UndoHistory::Undo1Click(GameContext game) {
    auto& [state, settings, surface, status, input] = game;
    if (!canUndo(state, settings)) return;
    rules::EndPendingPick(game);
    GameState earlier = steps_.back();
    steps_.pop_back();
    // Time spent is spent: the clock keeps its count and the points it took.
    earlier.Score = rules::detail::SaturatingAdd(earlier.Score, -penaltiesSince(earlier, state));
    earlier.ElapsedSeconds = state.ElapsedSeconds;
    earlier.PenaltyTick = state.PenaltyTick;
    earlier.HighScoreEligible = 0;
    earlier.HelpUsed = state.HelpUsed | HelpUndo;
    rules::detail::ClearPick(earlier);
    earlier.DragActive = 0;
    state = earlier;
    actionOpen_ = false;
    rules::detail::ShowScore(state, status);
    surface.invalidateAll();
}

void UndoHistory::clear() {
    steps_.clear();
    actionOpen_ = false;
}

}  // namespace engine
