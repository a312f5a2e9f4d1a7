#pragma once
// The moves the search tries at a position, and the order it tries them in. Fewer than the
// legal moves: a stock card is taken wherever the clicks to bring it up lead, a part of a run
// moves only to free the card it leaves for its foundation, and a King does not move from one
// empty pile to another.
#include <cstdint>
#include <vector>

#include "game/solver/move.h"
#include "game/solver/play_rules.h"
#include "game/solver/position.h"

namespace solver {

// A probe lays a stock card out on the tableau only when a card is there to go onto it: a
// smaller walk that finds most wins sooner, but whose failure proves nothing.
enum class Reach { Probe, Complete };

// What decides the moves tried besides the position.
struct StepChoice {
    PlayRules rules;
    Reach reach = Reach::Complete;
    bool talonAlwaysReachable = false;
};

// A move of the search: stock clicks to bring a waste card up, then one move. The higher the
// priority, the sooner it is tried.
struct Step {
    Move move;
    std::uint8_t clicks = 0;
    int priority = 0;
};

// Adds the position's steps to `steps`, in no particular order.
void AddSteps(const Position& position, const StepChoice& choice, std::vector<Step>& steps);
void PlayStep(Position& position, const Step& step, const PlayRules& rules);

}  // namespace solver
