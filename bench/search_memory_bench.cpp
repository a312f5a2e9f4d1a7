// The resident memory of the game's background searches: a search worker with the limits the
// game gives it decides a few numbered deals at Medium one after another, as the game judges
// finished deals. Printed: the process's resident memory before, its peak while each search
// runs (sampled every 10 ms), after each search ends, and after the thread is gone. An idle
// game should come back to what it held before.
//   search_memory_bench [DEAL ...]
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "game/session/position_question.h"
#include "game/session/search_work.h"
#include "game/solver/numbered_deal.h"

namespace {

// What the game gives a search of a finished deal.
constexpr solver::Limits kGameLimits{.cpuSeconds = 30, .memoryBytes = std::size_t{64} << 20};
// Deals whose searches fill the table the limits allow, or come near it: not winnable, left
// unknown, won after a long search.
constexpr std::time_t kHeavyDeals[] = {1000000006, 1000000025, 1000000027, 1000000009};
constexpr auto kSampleEvery = std::chrono::milliseconds(10);

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::optional<std::time_t> dealFrom(std::string_view text) {
    std::time_t deal = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), deal);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return deal;
}

const char* verdictText(solver::Verdict verdict) {
    switch (verdict) {
        case solver::Verdict::Winnable: return "winnable";
        case solver::Verdict::NotWinnable: return "not winnable";
        case solver::Verdict::Unknown: return "unknown";
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::time_t> deals(std::begin(kHeavyDeals), std::end(kHeavyDeals));
    if (argc > 1) deals.clear();
    for (int i = 1; i < argc; ++i) {
        const auto deal = dealFrom(argv[i]);
        if (!deal) {
            std::fprintf(stderr, "usage: search_memory_bench [DEAL ...]\n");
            return 2;
        }
        deals.push_back(*deal);
    }
    std::vector<game::PositionQuestion> questions;
    for (const std::time_t number : deals) {
        solver::NumberedDeal deal(engine::Level::Medium, engine::ScoreMode::Normal, number);
        questions.push_back(game::QuestionOf(deal.table().state(), deal.settings()));
    }

    std::mutex mutex;
    std::condition_variable ended;
    std::optional<game::SearchAnswer> answer;
    std::printf("resident before:        %6.1f MiB\n", residentMiB());
    {
        // No window here: the answers are handed over on the worker's own thread.
        platform::BackgroundWorker worker([](std::function<void()> delivery) { delivery(); },
                                          platform::BackgroundWorker::Priority::Lowest);
                for (std::size_t i = 0; i < questions.size(); ++i) {
            std::unique_lock lock(mutex);
            answer.reset();
            worker.request(game::SearchWork(questions[i], kGameLimits, [&](const game::SearchAnswer& found) {
                const std::lock_guard answered(mutex);
                answer = found;
                ended.notify_one();
            }));
            double peak = 0.0;
            while (!ended.wait_for(lock, kSampleEvery, [&] { return answer.has_value(); })) {
                peak = std::max(peak, residentMiB());
            }
            std::printf("deal %ld (%s, %.1f s): peak %6.1f MiB, after %6.1f MiB\n", static_cast<long>(deals[i]),
                        verdictText(answer->verdict), answer->cpuSeconds, peak, residentMiB());
        }
    }
    std::printf("resident without thread: %5.1f MiB\n", residentMiB());
    return 0;
}
