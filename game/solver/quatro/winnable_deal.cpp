#include "game/solver/quatro/winnable_deal.h"

#include "game/solver/quatro/numbered_deal.h"
#include "game/solver/quatro/solve.h"

namespace solver::quatro {

namespace {

// Quatro's positions are few: a small table holds all a deal needs.
constexpr std::size_t kMemoryEach = std::size_t{16} << 20;

}  // namespace

std::optional<std::uint32_t> WinnableDealFrom(std::uint32_t first, const std::atomic<bool>* stop, double secondsEach) {
    for (std::uint32_t number = first;; ++number) {
        if (stop && *stop) return std::nullopt;
        const NumberedDeal deal(number);
        const Answer answer =
            Solve(deal.position(), {.cpuSeconds = secondsEach, .memoryBytes = kMemoryEach, .cancel = stop});
        if (answer.verdict == Verdict::Winnable) return number;
    }
}

}  // namespace solver::quatro
