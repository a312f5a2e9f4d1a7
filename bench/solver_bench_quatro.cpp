/*
 * Solves a run of consecutively numbered deals one by one and prints the share won, lost and
 * undecided, with the spread of CPU time. The loop reports an undecided deal at once and gathers
 * the time of each search, decided or not. The times are then sorted, because the percentile
 * helper picks them by index.
 */
#include "bench/solver_bench_quatro.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "game/solver/quatro/numbered_deal.h"
#include "game/solver/quatro/solve.h"

namespace {

// Needs ascending values. The index is the share of the count, rounded down and held to the last:
// of 10 times, 0.5 picks index 5, the sixth smallest, and 0.99 picks index 9.
double percentile(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0.0;
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
}

// Linux gives ru_maxrss in KiB. It is the peak of the whole process so far and never falls.
double peakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

void RunQuatroSet(long first, long deals, double limitSeconds) {
    namespace quatro = solver::quatro;
    long won = 0;
    long lost = 0;
    long unknown = 0;
    long withinSecond = 0;
    std::uint64_t mostPositions = 0;
    std::vector<double> seconds;
    solver::Limits limits = quatro::kDefaultLimits;
    // Only the CPU limit is replaced; the other defaults stay.
    limits.cpuSeconds = limitSeconds;
    for (long number = first; number < first + deals; ++number) {
        const quatro::NumberedDeal deal(number);
        const auto answer = quatro::Solve(deal.position(), limits);
        if (answer.verdict == solver::Verdict::Winnable) ++won;
        if (answer.verdict == solver::Verdict::NotWinnable) ++lost;
        if (answer.verdict == solver::Verdict::Unknown) {
            ++unknown;
            std::printf("  deal %ld unknown after %.2f s, %llu positions\n", number, answer.cpuSeconds,
                        static_cast<unsigned long long>(answer.positions));
        } else if (answer.cpuSeconds <= 1.0) {
            // An undecided deal never counts here, however soon its search ended.
            ++withinSecond;
        }
        mostPositions = std::max(mostPositions, answer.positions);
        seconds.push_back(answer.cpuSeconds);
    }
    std::sort(seconds.begin(), seconds.end());
    const double count = static_cast<double>(deals);
    std::printf("quatro deals %ld: won %.2f %%, not won %.2f %%, unknown %.2f %%; decided within 1 s %.2f %%\n", deals,
                100.0 * won / count, 100.0 * lost / count, 100.0 * unknown / count, 100.0 * withinSecond / count);
    std::printf(
        "       CPU s: median %.4f, 90th %.4f, 99th %.4f, 99.9th %.4f, largest %.3f; most positions %llu; peak memory "
        "%.1f MiB\n",
        percentile(seconds, 0.5), percentile(seconds, 0.9), percentile(seconds, 0.99), percentile(seconds, 0.999),
        seconds.empty() ? 0.0 : seconds.back(), static_cast<unsigned long long>(mostPositions), peakMemoryMiB());
    std::fflush(stdout);
}
