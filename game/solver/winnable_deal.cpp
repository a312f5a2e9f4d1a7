#include "game/solver/winnable_deal.h"

#include "game/solver/numbered_deal.h"
#include "game/solver/solve.h"

namespace solver {

namespace {

// A deal needs little memory to be proved winnable quickly; a large table only slows the start.
constexpr std::size_t kMemoryEach = std::size_t{32} << 20;

}  // namespace

std::uint32_t WinnableDealFrom(std::uint32_t first, engine::Level level, engine::ScoreMode score, double secondsEach) {
    for (std::uint32_t number = first;; ++number) {
        const NumberedDeal deal(level, score, number);
        const Answer answer =
            Solve(deal.position(), deal.rules(), {.cpuSeconds = secondsEach, .memoryBytes = kMemoryEach});
        if (answer.verdict == Verdict::Winnable) return number;
    }
}

}  // namespace solver
