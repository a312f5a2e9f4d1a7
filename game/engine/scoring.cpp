#include <limits>
#include <string>

#include "game/engine/rules_internal.h"

namespace engine {

namespace {

struct Points {
    int normal;
    int vegas;
};

constexpr Points pointsTable(MoveKind kind) {
    switch (kind) {
        case MoveKind::ToFoundation: return {10, 5};
        case MoveKind::WasteToTableau: return {5, 0};
        case MoveKind::CardTurned: return {10, 0};
        case MoveKind::CardTurnedBySingleKing: return {5, 0};
        case MoveKind::PileEmptiedOntoCard: return {5, 0};
    }
    return {0, 0};
}

constexpr int kVegasPassLimit = 3;

}  // namespace

int PointsFor(MoveKind kind, ScoreMode mode) {
    switch (mode) {
        case ScoreMode::Normal: return pointsTable(kind).normal;
        case ScoreMode::Vegas: return pointsTable(kind).vegas;
        case ScoreMode::None: return 0;
    }
    return 0;
}

int RedealCost(Level level) {
    return level == Level::Easy ? 100 : 20;
}

namespace detail {

std::int32_t SaturatingAdd(std::int32_t value, std::int32_t delta) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + delta;
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(sum < lowest ? lowest : sum > highest ? highest : sum);
}

void ShowScore(const GameState& state, TableEvents& events) {
    events.showScore(std::to_string(state.Score));
}
void ShowTime(const GameState& state, TableEvents& events) {
    events.showTime(std::to_string(state.ElapsedSeconds));
}

void AddPoints(GameState& state, const SettingsRecord& settings, TableEvents& events, MoveKind kind) {
    state.Score = SaturatingAdd(state.Score, PointsFor(kind, scoreModeOf(settings)));
    ShowScore(state, events);
}

bool ApplyRedealRule(GameState& state, const SettingsRecord& settings, TableEvents& events) {
    if (normalChecked(settings)) state.Score = SaturatingAdd(state.Score, -RedealCost(levelOf(settings)));
    if (vegasChecked(settings)) state.VegasPasses = SaturatingAdd(state.VegasPasses, 1);
    ShowScore(state, events);
    // Counted in Vegas only, the limit holds in every mode once reached.
    return state.VegasPasses < kVegasPassLimit;
}

void ClearPick(GameState& state) {
    state.SelectState = 0;
    state.RunSelected = 0;
    state.HardMoveAllowed = '0';
}

}  // namespace detail

}  // namespace engine
