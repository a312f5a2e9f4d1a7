/*
 * Keeps whole copies of the table in two lists, one for Undo and one for Redo. beginAction sets a
 * copy aside, and finishAction stores it only if the cards have changed since. Undo and Redo each
 * take the newest copy from one list and push the present table onto the other. Both then go
 * through goTo, which puts the old cards back but lets the clock, its penalties and the record of
 * help run on.
 */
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
    // If the earlier table had PenaltyTick 7 and 25 ticks have passed, 32 ticks at ten a penalty
    // make three charges. A clock that reads earlier counts as no time, so points are never given
    // back.
    const std::int64_t ticks = std::max<std::int64_t>(0, std::int64_t{now.ElapsedSeconds} - earlier.ElapsedSeconds);
    const std::int64_t charges = (earlier.PenaltyTick + ticks) / rules::detail::kTicksPerPenalty;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(charges * rules::detail::kPenaltyPoints, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// Score, clock and pick are not compared, so a change in those alone makes no step.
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
    // Returning here keeps redo_, so a mere pick or an illegal click does not cost the player the
    // Redo.
    if (!CardsDiffer(before_, state)) return false;
    if (steps_.size() == kStepLimit) steps_.pop_front();
    // What is stored is the table before the gesture, which is where Undo has to lead.
    push(steps_, before_);
    redo_.clear();
    return true;
}

void UndoHistory::push(std::deque<Entry>& entries, const GameState& table) {
    entries.push_back({table, nextSerial_++});
}

bool UndoHistory::canUndo(const GameState& state, const SettingsRecord& settings) const {
    return !steps_.empty() && state.DragActive == 0 && !GameWon(state, settings);
}

void UndoHistory::Undo1Click(GameContext game) {
    if (!canUndo(game.state, game.settings)) return;
    rules::EndPendingPick(game);
    // Copied out first, because pop_back destroys the entry.
    GameState earlier = steps_.back().table;
    steps_.pop_back();
    push(redo_, game.state);
    goTo(game, std::move(earlier));
    // If a gesture was open, its finishAction now does nothing; otherwise it could take the Undo
    // for a step and clear redo_.
    actionOpen_ = false;
}

bool UndoHistory::canRedo(const GameState& state, const SettingsRecord& settings) const {
    return !redo_.empty() && state.DragActive == 0 && !GameWon(state, settings);
}

void UndoHistory::Redo1Click(GameContext game) {
    if (!canRedo(game.state, game.settings)) return;
    rules::EndPendingPick(game);
    GameState later = redo_.back().table;
    redo_.pop_back();
    if (steps_.size() == kStepLimit) steps_.pop_front();
    push(steps_, game.state);
    goTo(game, std::move(later));
    actionOpen_ = false;
}

void UndoHistory::goTo(GameContext game, GameState position) {
    auto& [state, settings, surface, status, input] = game;
    // Time spent is spent: the clock keeps its count and the points it took.
    position.Score = rules::detail::SaturatingAdd(position.Score, -penaltiesSince(position, state));
    // The score line above needs the position's own clock and tick, so they are overwritten only
    // after it.
    position.ElapsedSeconds = state.ElapsedSeconds;
    position.PenaltyTick = state.PenaltyTick;
    position.HighScoreEligible = 0;
    // Taken from the table now, not from the older position, so going back does not erase help
    // used since.
    position.HelpUsed = state.HelpUsed | HelpUndo;
    rules::detail::ClearPick(position);
    position.DragActive = 0;
    state = position;
    rules::detail::ShowScore(state, status);
    surface.invalidateAll();
}

void UndoHistory::clear() {
    steps_.clear();
    redo_.clear();
    actionOpen_ = false;
}

void UndoHistory::restore(std::deque<GameState> steps, std::deque<GameState> redo) {
    clear();
    while (steps.size() > kStepLimit) steps.pop_front();
    while (redo.size() > kStepLimit) redo.pop_front();
    // push gives restored entries new serials. clear() leaves nextSerial_ alone, so no number is
    // used twice.
    for (const GameState& table : steps) push(steps_, table);
    for (const GameState& table : redo) push(redo_, table);
}

}  // namespace engine
