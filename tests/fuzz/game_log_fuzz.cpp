// "Statistics.csv" of any content: read, a game added, and the statistics of every kind.
// Nothing breaks, every game read writes back as the same line, and the file as saved reads
// back as the games it was saved from.
#include "fuzz_checks.h"
#include "fuzz_folder.h"
#include "game/files/game_log_file.h"
#include "game/files/game_statistics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeInput(game::kGameLogFileName, data, size);
    const game::StartupFolder folder(fuzz::fuzzFolder());
    const std::vector<game::LoggedGame> read = game::LoadGameLog(folder);
    for (const game::LoggedGame& logged : read) fuzz::require(game::GameOfLine(game::LogLine(logged)) == logged);
    for (const game::GameKind& kind : game::AllKinds()) {
        const game::GameStatistics statistics = game::StatisticsOf(read, kind);
        fuzz::require(statistics.won <= statistics.played && statistics.winnableWon <= statistics.winnablePlayed);
    }
    game::LoggedGame added;
    added.finished = "2026-12-16 00:00:00";
    added.level = game::LoggedLevel::Easy;
    added.scoring = game::LoggedScoring::Plain;
    const auto saved = game::ChangeGameLog(folder, [&](auto& games) { games.push_back(added); });
    fuzz::require(saved && saved->size() == read.size() + 1 && game::LoadGameLog(folder) == *saved);
    return 0;
}
