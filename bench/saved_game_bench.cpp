// What keeping the game in progress costs a gesture: the saves after a stock turn and its
// Undo, with a short history, a long one and one at its bound. The goal is at most 1 ms a
// gesture; the time shown is for two.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "game/engine/engine.h"
#include "game/session/game_in_progress.h"

namespace {

void SaveAfterAStockTurnAndItsUndo(benchmark::State& state) {
    const QTemporaryDir folder;
    engine::SettingsRecord settings;
    settings.setVariantSetting(engine::GameVariant::Klondike);
    settings.setLevelSetting(engine::Level::Medium);
    settings.setScoreSetting(engine::ScoreMode::Normal);
    engine::NoStatus status;
    engine::Table table(settings, status);
    table.DealKlondike(1000000000);
    const auto turn = [&] { table.KeyClick({engine::kStockColumn, table.state().BaseRow}); };
    for (std::int64_t step = 0; step < state.range(0); ++step) turn();
    game::GameInProgress keep{game::StartupFolder(folder.path().toStdString())};
    keep.startAnew(table, settings, {});
    for (auto _ : state) {
        state.PauseTiming();
        turn();
        state.ResumeTiming();
        keep.save(table, settings, {true, 60});
        state.PauseTiming();
        table.Undo1Click();
        state.ResumeTiming();
        keep.save(table, settings, {true, 60});
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(SaveAfterAStockTurnAndItsUndo)->Arg(10)->Arg(500)->Arg(1999)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
