// The solver on numbered deals, one after another on one core: the share won, not won and
// left unknown, the CPU time to decide (median, 90th, 99th percentile, largest) and the
// process's peak memory. With no options it runs the four sets of the goals: 10,000 deals
// at each level in Normal scoring and 10,000 at Medium in Vegas, each search given 1 s of
// CPU. --limit-ms 10000 gives the longer limit of the goals and both figures at once: the
// search spends its first second the same way under either limit, as its probes are bounded
// by positions. A table of the figures beside the goals ends the run. The set "moves" times
// the verdict after a move: positions of games played at Medium, half along winning lines and
// half by a player who moves at random. The set "pick" times finding a winnable deal.
//   solver_bench [--deals N] [--first N] [--limit-ms T] [--set easy|medium|hard|vegas|moves|pick|quatro]
#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench/solver_bench_quatro.h"
#include "game/solver/numbered_deal.h"
#include "game/solver/solve.h"
#include "game/solver/table_moves.h"
#include "game/solver/winnable_deal.h"

namespace {

// The goals: the share of deals decided within 1 s and within 10 s of CPU, and the share
// won in the published counts for these rules (0 where none is published).
struct DealSet {
    std::string_view name;
    engine::Level level;
    engine::ScoreMode score;
    double goalWithinSecond;
    double goalWithinTen;
    double publishedWon;
};

constexpr DealSet kSets[] = {
    {"easy", engine::Level::Easy, engine::ScoreMode::Normal, 99.0, 99.7, 90.204},
    {"medium", engine::Level::Medium, engine::ScoreMode::Normal, 99.0, 99.7, 81.524},
    {"hard", engine::Level::Hard, engine::ScoreMode::Normal, 98.5, 99.5, 0.0},
    {"vegas", engine::Level::Medium, engine::ScoreMode::Vegas, 99.5, 99.8, 0.0},
};

struct Figures {
    const DealSet* set = nullptr;
    double won = 0.0;
    double lost = 0.0;
    double unknown = 0.0;
    double withinSecond = 0.0;
    double withinTen = 0.0;
};

// Beside the goals; a figure the limit cannot show is a dash.
void printTable(const std::vector<Figures>& rows, double limitSeconds) {
    std::printf("\n| level | decided within 1 s | goal | within 10 s | goal | won | published won | undecided |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const Figures& row : rows) {
        char withinTen[16] = "-";
        if (limitSeconds >= 10.0) std::snprintf(withinTen, sizeof withinTen, "%.2f %%", row.withinTen);
        char published[16] = "-";
        if (row.set->publishedWon > 0.0) std::snprintf(published, sizeof published, "%.1f %%", row.set->publishedWon);
        std::printf("| %s | %.2f %% | %.1f %% | %s | %.1f %% | %.2f %% | %s | %.2f %% |\n",
                    std::string(row.set->name).c_str(), row.withinSecond, row.set->goalWithinSecond, withinTen,
                    row.set->goalWithinTen, row.won, published, row.unknown);
    }
}

struct Options {
    long deals = 10000;
    long first = 1;
    double limitSeconds = 1.0;
    std::string_view set;
};

long numberFrom(std::string_view text) {
    long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double percentile(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0.0;
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
}

double peakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

Figures run(const DealSet& set, const Options& options) {
    long won = 0;
    long lost = 0;
    long unknown = 0;
    long withinSecond = 0;
    long withinTen = 0;
    std::vector<double> seconds;
    for (long number = options.first; number < options.first + options.deals; ++number) {
        solver::NumberedDeal deal(set.level, set.score, number);
        const auto rules = deal.rules();
        const auto answer = solver::Solve(deal.position(), rules, solver::Limits{.cpuSeconds = options.limitSeconds});
        if (answer.verdict == solver::Verdict::Winnable) ++won;
        if (answer.verdict == solver::Verdict::NotWinnable) ++lost;
        if (answer.verdict == solver::Verdict::Unknown) {
            ++unknown;
            std::printf("  deal %ld unknown after %.2f s, %llu positions\n", number, answer.cpuSeconds,
                        static_cast<unsigned long long>(answer.positions));
        } else {
            if (answer.cpuSeconds <= 1.0) ++withinSecond;
            if (answer.cpuSeconds <= 10.0) ++withinTen;
        }
        seconds.push_back(answer.cpuSeconds);
    }
    std::sort(seconds.begin(), seconds.end());
    const double count = static_cast<double>(options.deals);
    std::printf("%-6s deals %ld: won %.2f %%, not won %.2f %%, unknown %.2f %%; decided within 1 s %.2f %%\n",
                std::string(set.name).c_str(), options.deals, 100.0 * won / count, 100.0 * lost / count,
                100.0 * unknown / count, 100.0 * withinSecond / count);
    std::printf("       CPU s: median %.4f, 90th %.4f, 99th %.4f, 99.9th %.4f, largest %.3f; peak memory %.1f MiB\n",
                percentile(seconds, 0.5), percentile(seconds, 0.9), percentile(seconds, 0.99),
                percentile(seconds, 0.999), seconds.empty() ? 0.0 : seconds.back(), peakMemoryMiB());
    std::fflush(stdout);
    return {.set = &set,
            .won = 100.0 * won / count,
            .lost = 100.0 * lost / count,
            .unknown = 100.0 * unknown / count,
            .withinSecond = 100.0 * withinSecond / count,
            .withinTen = 100.0 * withinTen / count};
}

solver::Answer solveNow(solver::NumberedDeal& deal, double limitSeconds) {
    const auto rules = deal.rules();
    return solver::Solve(deal.position(), rules, solver::Limits{.cpuSeconds = limitSeconds});
}

// Each game: up to 40 positions, each solved afresh as after the move that made it.
void runMoves(const Options& options) {
    std::mt19937 random(1);
    std::vector<double> seconds;
    long unknown = 0;
    for (long number = options.first; number < options.first + options.deals; ++number) {
        solver::NumberedDeal deal(engine::Level::Medium, engine::ScoreMode::Normal, number);
        const auto first = solveNow(deal, options.limitSeconds);
        const bool followLine = number % 2 == 0 && first.verdict == solver::Verdict::Winnable;
        for (std::size_t step = 0; step < 40; ++step) {
            solver::Move move;
            if (followLine) {
                if (step >= first.line.size()) break;
                move = first.line[step];
            } else {
                const auto rules = deal.rules();
                const auto legal = solver::LegalMoves(deal.position(), rules);
                if (legal.empty()) break;
                move = legal[random() % legal.size()];
            }
            solver::PlayOnTable(deal.table(), move);
            const auto answer = solveNow(deal, options.limitSeconds);
            if (answer.verdict == solver::Verdict::Unknown) ++unknown;
            seconds.push_back(answer.cpuSeconds);
        }
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf(
        "moves  positions %zu after a move: unknown %ld; CPU s: median %.4f, 90th %.4f, 95th %.4f, 99th %.4f, "
        "largest %.3f; peak memory %.1f MiB\n",
        seconds.size(), unknown, percentile(seconds, 0.5), percentile(seconds, 0.9), percentile(seconds, 0.95),
        percentile(seconds, 0.99), seconds.empty() ? 0.0 : seconds.back(), peakMemoryMiB());
}

}  // namespace

// "Winnable deals only": the wall time to find the next winnable deal from a calendar time,
// for each set, from numbers a thousand apart.
void runPicks(const Options& options) {
    for (const DealSet& set : kSets) {
        std::vector<double> seconds;
        long skipped = 0;
        for (long pick = 0; pick < options.deals; ++pick) {
            const auto from = static_cast<std::uint32_t>(options.first + pick * 1000);
            const auto start = std::chrono::steady_clock::now();
            const std::uint32_t found = *solver::WinnableDealFrom(from, set.level, set.score);
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            skipped += found - from;
        }
        std::sort(seconds.begin(), seconds.end());
        std::printf(
            "pick %-6s %ld picks, %.2f deals passed over a pick; s: median %.4f, 90th %.4f, 99th %.4f, "
            "largest %.3f\n",
            std::string(set.name).c_str(), options.deals, static_cast<double>(skipped) / options.deals,
            percentile(seconds, 0.5), percentile(seconds, 0.9), percentile(seconds, 0.99),
            seconds.empty() ? 0.0 : seconds.back());
        std::fflush(stdout);
    }
}

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const std::string_view value = argv[i + 1];
        if (name == "--deals") options.deals = numberFrom(value);
        if (name == "--first") options.first = numberFrom(value);
        if (name == "--limit-ms") options.limitSeconds = static_cast<double>(numberFrom(value)) / 1000.0;
        if (name == "--set") options.set = value;
    }
    std::vector<Figures> figures;
    for (const DealSet& set : kSets) {
        if (options.set.empty() || options.set == set.name) figures.push_back(run(set, options));
    }
    if (!figures.empty()) printTable(figures, options.limitSeconds);
    if (options.set.empty() || options.set == "moves") runMoves(options);
    if (options.set == "pick") runPicks(options);
    if (options.set == "quatro") RunQuatroSet(options.first, options.deals, options.limitSeconds);
}
