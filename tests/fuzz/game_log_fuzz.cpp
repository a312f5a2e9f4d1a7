// "Statistics.csv" of any content: read, a game added and judged, and the statistics of every
// kind. Nothing breaks, every game read writes back as the same line, and the file keeps
// every byte it held: the added line comes after them, and its verdict changes only its word.
#include "fuzz_checks.h"
#include "fuzz_folder.h"
#include "game/files/game_log_file.h"
#include "game/files/game_statistics.h"
#include "game/files/startup_folder.h"
#include "platform/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeInput(game::kGameLogFileName, data, size);
    const std::string path = game::StartupFolder(fuzz::fuzzFolder()).DataFilePath(game::kGameLogFileName);
    const auto read = game::ReadGameLog(path);
    fuzz::require(read.has_value());
    for (const game::LoggedGame& logged : *read) fuzz::require(game::GameOfLine(game::LogLine(logged)) == logged);
    for (const game::GameKind& kind : game::AllKinds()) {
        const game::GameStatistics statistics = game::StatisticsOf(*read, kind);
        fuzz::require(statistics.won <= statistics.played && statistics.winnableWon <= statistics.winnablePlayed);
    }
    game::LoggedGame added;
    added.finished = "2026-12-16 00:00:00";
    added.kind = game::KlondikeRules{engine::Level::Easy, engine::ScoreMode::None};
    fuzz::require(game::AppendToGameLog(path, {added}) && game::JudgeInGameLog(path, added, game::Winnable::No));

    const std::string input(reinterpret_cast<const char*>(data), size);
    const bool ended = size == 0 || input.back() == '\r' || input.back() == '\n';
    const std::string start = size == 0 ? std::string(game::kGameLogHeader) + "\r\n" : ended ? "" : "\r\n";
    added.winnable = game::Winnable::No;
    const auto bytes = platform::readFileStart(path, size + 256);
    fuzz::require(bytes && std::string(bytes->begin(), bytes->end()) == input + start + game::LogLine(added) + "\r\n");
    return 0;
}
