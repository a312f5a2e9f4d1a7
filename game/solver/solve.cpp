#include "game/solver/solve.h"

#include "game/solver/probes.h"
#include "game/solver/safe_moves.h"
#include "game/solver/walk.h"

namespace solver {

// Where every stock card can be had at any time, a probe's walk is the complete walk itself.
Answer Solve(const Position& position, const PlayRules& rules, const Limits& limits) {
    if (TalonAlwaysReachable(position, rules)) return Walk(position, rules, limits, Reach::Complete);
    ProbesRun probes = RunProbes(position, rules, limits);
    if (probes.answer) return std::move(*probes.answer);
    Limits rest = limits;
    rest.cpuSeconds = limits.cpuSeconds - probes.spent.cpuSeconds;
    if (limits.positions != 0) rest.positions = limits.positions - probes.spent.positions;
    Answer answer = Walk(position, rules, rest, Reach::Complete);
    answer.positions += probes.spent.positions;
    answer.cpuSeconds += probes.spent.cpuSeconds;
    return answer;
}

}  // namespace solver
