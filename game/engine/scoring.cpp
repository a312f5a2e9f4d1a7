/*
 * Turns a kind of move and a score mode into points, and works out the price and the remaining
 * number of redeals. It holds no state; callers pass in the mode, level and pass count.
 */
#include "game/engine/scoring.h"

#include <algorithm>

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

std::optional<int> TurnOversLeft(ScoreMode mode, int vegasPasses) {
    if (!TurnOverAllowed(vegasPasses)) return 0;
    // The extra 1 is the click that is refused: with 0 passes counted, 3 - 1 - 0 = 2 more turns;
    // with 2 counted, none.
    if (mode == ScoreMode::Vegas) return std::max(0, kVegasPassLimit - 1 - vegasPasses);
    return std::nullopt;
}

}  // namespace engine
