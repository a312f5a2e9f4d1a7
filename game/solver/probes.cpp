/*
 * Walks the same position up to eleven times in a row, each time within what earlier walks left of
 * one shared budget. The running totals in `run.spent` set the next walk's limits and also tell
 * the caller what was used. The loop ends early on a win, a cancellation, a finished walk or an
 * empty budget.
 */
#include "game/solver/probes.h"

#include <algorithm>

#include "game/solver/walk.h"

namespace solver {

namespace {

// The share of the search's time the probes may take, and their most positions.
constexpr double kProbeShare = 0.25;
constexpr std::uint64_t kLongestProbe = 100'000;
constexpr int kReorderedProbes = 10;
constexpr std::uint64_t kLongestReorderedProbe = 30'000;

}  // namespace

ProbesRun RunProbes(const Position& position, const PlayRules& rules, const Limits& limits) {
    // Zero means the caller set no position limit; then only the time share and the fixed caps
    // bound the probes.
    const bool countsPositions = limits.positions != 0;
    const double probeSeconds = limits.cpuSeconds * kProbeShare;
    const auto probePositions = static_cast<std::uint64_t>(static_cast<double>(limits.positions) * kProbeShare);
    ProbesRun run;
    for (int probe = 0; probe <= kReorderedProbes; ++probe) {
        Limits probeLimits = limits;
        probeLimits.cpuSeconds = probeSeconds - run.spent.cpuSeconds;
        probeLimits.positions = probe == 0 ? kLongestProbe : kLongestReorderedProbe;
        if (countsPositions) {
            // Checked before the subtraction below, which is unsigned and would wrap. With
            // 1,000,000 positions allowed the share is 250,000: a first probe of 100,000 leaves
            // room for five of 30,000.
            if (run.spent.positions >= probePositions) break;
            probeLimits.positions = std::min(probeLimits.positions, probePositions - run.spent.positions);
        }
        if (probeLimits.cpuSeconds <= 0.0) break;
        Answer answer = Walk(position, rules, probeLimits, Reach::Probe, static_cast<std::uint64_t>(probe)).walkOn();
        // The answer takes on the cost of the earlier probes, so a returned one reports the total.
        answer.positions += run.spent.positions;
        answer.cpuSeconds += run.spent.cpuSeconds;
        run.spent.positions = answer.positions;
        run.spent.cpuSeconds = answer.cpuSeconds;
        const bool cancelled = limits.cancel != nullptr && limits.cancel->load();
        if (answer.verdict == Verdict::Winnable || cancelled) {
            run.answer = std::move(answer);
            return run;
        }
        // A probe that walked all it may walk leaves nothing for another order to find.
        if (answer.verdict == Verdict::NotWinnable) break;
    }
    // Only the cost goes back here, even when the last probe ended as NotWinnable.
    return run;
}

}  // namespace solver
