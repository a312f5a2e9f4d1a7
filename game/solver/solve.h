#pragma once
// Whether a Klondike position can be won with perfect play, seeing the face-down cards, and a
// line that wins. Short probes come first and find most wins soon (probes.h); then the
// complete walk (walk.h) takes turns with a proof of loss in the loosest game, turning one
// card without a limit, where a lost position is lost at every level. The walks keep the
// positions they enter whole, so the answer is exact unless a limit stops the search first.
// They try the moves of search_moves.h and play those of safe_moves.h without trying others.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/solver/move.h"
#include "game/solver/play_rules.h"
#include "game/solver/position.h"

namespace solver {

enum class Verdict { Winnable, NotWinnable, Unknown };

struct Limits {
    // CPU time of the searching thread.
    double cpuSeconds = 30.0;
    // All the search may hold: half of it for the positions it has seen (doubled for a
    // moment while that table grows), an eighth for the path it is on.
    std::size_t memoryBytes = std::size_t{128} << 20;
    // Set from another thread to stop the search; it then answers Unknown.
    const std::atomic<bool>* cancel = nullptr;
    // How many positions the search may enter, 0 for no bound: a limit that answers alike
    // on every machine and in every build.
    std::uint64_t positions = 0;
};

struct Answer {
    Verdict verdict = Verdict::Unknown;
    // Winnable: the moves from the position to the win, as a player makes them.
    std::vector<Move> line;
    std::uint64_t positions = 0;  // positions searched
    double cpuSeconds = 0.0;
};

Answer Solve(const Position& position, const PlayRules& rules, const Limits& limits = {});

}  // namespace solver
