// What the Statistics window costs over a long log: opening it, and its answer when the
// tally says a deal was decided, a game was added, or the log was read anew. The window is
// usually open while the player plays, and deals are decided in the background, so each of
// these may happen in the middle of a game. Offscreen.
#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "game/engine/engine.h"
#include "game/files/game_log.h"
#include "game/files/game_log_file.h"
#include "game/files/text_lines.h"
#include "game/side_screens/statistics_window.h"
#include "game/side_screens/tally_link.h"
#include "platform/qt/window_thread.h"

namespace {

constexpr int kGames = 20000;

// Every kind of game, won and lost, decided every way but still pending: no search starts.
game::LoggedGame loggedGame(int i) {
    game::LoggedGame game;
    game.deal = 1000000000u + static_cast<std::uint32_t>(i);
    char finished[32];
    std::snprintf(finished, sizeof finished, "2025-%02d-%02d %02d:%02d:%02d", 1 + i % 12, 1 + i % 28, i % 24, i % 60,
                  (i * 7) % 60);
    game.finished = finished;
    const int kind = i % 10;
    if (kind == 9) {
        game.kind = std::nullopt;
    } else {
        const engine::Level levels[] = {engine::Level::Easy, engine::Level::Medium, engine::Level::Hard};
        const engine::ScoreMode scores[] = {engine::ScoreMode::Normal, engine::ScoreMode::Vegas,
                                            engine::ScoreMode::None};
        game.kind = game::KlondikeRules{levels[kind / 3], scores[kind % 3]};
    }
    game.won = i % 3 == 0;
    game.seconds = 60 + i % 900;
    game.score = (i % 7) * 100 - 200;
    game.undo = i % 4 == 0;
    game.hint = i % 5 == 0;
    game.winnable = static_cast<game::Winnable>(i % 3);
    return game;
}

// A player's folder whose log holds `games` games, a tally over it and the window.
struct Statistics {
    QTemporaryDir folder;
    engine::SettingsRecord settings;
    engine::NoStatus status;
    engine::Table table{settings, status};
    QObject owner;
    std::unique_ptr<game::GameTally> tally;
    std::unique_ptr<game::TallyLink> link;
    std::unique_ptr<game::StatisticsWindow> window;

    explicit Statistics(int games) {
        std::vector<std::string> lines{game::kGameLogHeader};
        for (int i = 0; i < games; ++i) lines.push_back(game::LogLine(loggedGame(i)));
        const std::vector<std::uint8_t> bytes = game::crLfLines(lines);
        std::ofstream(folder.filePath(game::kGameLogFileName).toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        settings.setVariantSetting(engine::GameVariant::Klondike);
        settings.setLevelSetting(engine::Level::Medium);
        settings.setScoreSetting(engine::ScoreMode::Normal);
        // The player never pauses here: the games added are never decided.
        tally = std::make_unique<game::GameTally>(
            table, settings, game::StartupFolder(folder.path().toStdString()), [] { return std::time_t{1797380000}; },
            platform::postTo(&owner), [] {});
        link = std::make_unique<game::TallyLink>(*tally);
        // Reading the file is the tally's work, not the window's.
        tally->games();
    }
    void open() {
        window = std::make_unique<game::StatisticsWindow>(*link);
        window->showStatistics();
        QApplication::processEvents();
    }
};

// The first time: the window is made, filled and painted.
void BM_OpenStatistics(benchmark::State& state) {
    Statistics statistics(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        statistics.open();
        state.PauseTiming();
        statistics.window.reset();
        state.ResumeTiming();
    }
}

// The newest game's deal was decided: its row is on screen. Only the tally's signal is sent,
// the search's verdict is not needed: the window reads the row and the summary anew either way.
void BM_VerdictChanged(benchmark::State& state) {
    Statistics statistics(static_cast<int>(state.range(0)));
    statistics.open();
    const std::size_t newest = statistics.tally->games().size() - 1;
    for (auto _ : state) {
        emit statistics.link->gameJudged(newest);
        QApplication::processEvents();
    }
}

// A game ends and is logged. Only the window's part is timed, from the tally's signal to the
// painted window: saving the log is the tally's.
void BM_GameAdded(benchmark::State& state) {
    Statistics statistics(static_cast<int>(state.range(0)));
    std::chrono::steady_clock::time_point added;
    QObject::connect(statistics.link.get(), &game::TallyLink::gameAdded,
                     [&added] { added = std::chrono::steady_clock::now(); });
    statistics.open();
    for (auto _ : state) {
        statistics.table.DealKlondike(std::time_t{1797380000});
        statistics.tally->dealt();
        statistics.table.KeyClick({engine::kStockColumn, statistics.table.state().BaseRow});
        statistics.tally->moved();
        statistics.tally->ended(false);
        QApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - added).count());
    }
    const auto shown = static_cast<std::size_t>(statistics.window->log()->model()->rowCount());
    if (shown != static_cast<std::size_t>(state.range(0) + state.iterations()))
        state.SkipWithError("the log does not show every game added");
}

// The list was read anew or reset: everything is shown again.
void BM_LogReadAnew(benchmark::State& state) {
    Statistics statistics(static_cast<int>(state.range(0)));
    statistics.open();
    for (auto _ : state) {
        emit statistics.link->gamesChanged();
        QApplication::processEvents();
    }
}

}  // namespace

BENCHMARK(BM_OpenStatistics)->Arg(kGames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerdictChanged)->Arg(kGames)->Unit(benchmark::kMillisecond);
// Each game added is saved to the log, synced: a fixed number keeps the run short.
BENCHMARK(BM_GameAdded)->Arg(kGames)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogReadAnew)->Arg(kGames)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
