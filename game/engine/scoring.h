#pragma once
// Points of the Klondike moves and of turning the waste over.
#include <optional>

#include "game/engine/options.h"

namespace engine {

enum class MoveKind {
    ToFoundation,
    WasteToTableau,
    CardTurned,              // a move onto a card, or a run onto an empty pile, uncovered a card
    CardTurnedBySingleKing,  // a single King onto an empty pile uncovered a card
    PileEmptiedOntoCard,     // the whole pile moved onto a card
};

int PointsFor(MoveKind kind, ScoreMode mode);
// What turning the waste over costs in Normal scoring.
int RedealCost(Level level);

// Vegas counts every click on the empty stock that asks to turn the waste over, and refuses
// the one that brings the count to the limit and every later one; once the count has reached
// the limit, no score mode turns the waste over.
inline constexpr int kVegasPassLimit = 3;
// Whether the waste turns over, the count including the click that asks.
constexpr bool TurnOverAllowed(int vegasPasses) {
    return vegasPasses < kVegasPassLimit;
}
// How many more clicks on the empty stock turn the waste over; nothing when no limit holds.
std::optional<int> TurnOversLeft(ScoreMode mode, int vegasPasses);

}  // namespace engine
