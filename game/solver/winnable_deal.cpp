#include "game/solver/winnable_deal.h"

#include "game/solver/numbered_deal.h"
#include "game/solver/solve.h"

namespace solver {

namespace {

// A deal needs little memory to be proved winnable quickly; a large table only slows the start.
constexpr std::size_t kMemoryEach = std::size_t{32} << 20;

}  // namespace

std::optional<std::uint32_t> WinnableDealFrom(std::uint32_t first, engine::Level level, engine::ScoreMode score,
                                              const std::atomic<bool>* stop, double secondsEach) {
    for (std::uint32_t number = first;; ++number) {
        if (stop && *stop) return std::nullopt;
        const NumberedDeal deal(level, score, number);
        const Answer answer = Solve(deal.position(), deal.rules(),
                                    {.cpuSeconds = secondsEach, .memoryBytes = kMemoryEach, .cancel = stop});
        if (answer.verdict == Verdict::Winnable) return number;
    }
}

}  // namespace solver
