// A search gives its memory back when it ends: the game decides finished deals on a thread of
// its own and then idles, and should idle in the memory it held before.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "game/solver/numbered_deal.h"
#include "game/solver/solve.h"

namespace {

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

TEST(SearchMemory, SearchesOnAThreadLeaveNoMemoryBehind) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' allocator holds freed memory back on purpose";
#endif
    // The game's limits, and positions enough for the table to grow through several sizes: the
    // large blocks the first search frees would have the second's tables kept by its thread.
    const solver::Limits limits{.cpuSeconds = 600, .memoryBytes = std::size_t{64} << 20, .positions = 1'500'000};
    const solver::NumberedDeal deal(engine::Level::Medium, engine::ScoreMode::Normal, 1000000025);
    const double before = residentMiB();
    double after = 0.0;
    std::thread([&] {
        for (int search = 0; search < 2; ++search) {
            const solver::Answer answer = solver::Solve(deal.position(), deal.rules(), limits);
            EXPECT_EQ(answer.verdict, solver::Verdict::Unknown);
            EXPECT_EQ(answer.positions, limits.positions);
        }
        after = residentMiB();
    }).join();
    EXPECT_LT(after - before, 4.0) << "MiB before " << before << ", after " << after;
}

}  // namespace
