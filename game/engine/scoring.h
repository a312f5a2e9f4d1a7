#pragma once
// Points of the Klondike moves and of turning the waste over.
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

}  // namespace engine
