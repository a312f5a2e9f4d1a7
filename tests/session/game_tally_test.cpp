// When a game counts and what its log line says, how its deal is decided while the player
// pauses, and what the player is told when the log cannot be saved: the tally without a window.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "game/engine/engine.h"
#include "game/files/game_log_file.h"
#include "game/session/game_tally.h"
#include "game/solver/quatro/numbered_deal.h"
#include "game/solver/quatro/solve.h"
#include "platform/message.h"
#include "tests/session/window_stand_in.h"
#include "tests/support/temp_folder.h"

namespace {

using game::LoggedGame;
using game::Winnable;

constexpr std::time_t kKnownDeal = 1000000000;

class GameTallyTest : public ::testing::Test {
protected:
    GameTallyTest() : table_(settings_, status_) {
        settings_.setVariantSetting(engine::GameVariant::Klondike);
        settings_.setLevelSetting(engine::Level::Hard);
        settings_.setScoreSetting(engine::ScoreMode::Normal);
    }
    game::GameTally tally(game::StartupFolder folder) {
        return game::GameTally(table_, settings_, std::move(folder), [] { return std::time_t{1797380000}; },
                               window_.poster(), window_.awaitPause(), [this] { return now_; });
    }
    game::StartupFolder startFolder() const { return game::StartupFolder(folder_.str()); }
    std::vector<LoggedGame> logged() const {
        return game::ReadGameLog(folder_.file(game::kGameLogFileName)).value_or(std::vector<LoggedGame>());
    }
    // A game of one move: a click on the stock.
    void playOneMove(game::GameTally& tally) {
        table_.DealKlondike(kKnownDeal);
        tally.dealt();
        table_.KeyClick({engine::kStockColumn, table_.state().BaseRow});
        tally.moved();
    }

    fixture::TempFolder folder_;
    engine::SettingsRecord settings_;
    engine::NoStatus status_;
    engine::Table table_;
    fixture::WindowStandIn window_;
    std::chrono::steady_clock::time_point now_;
};

// A game counts from its first move; its line says how it ended, how long it took from that
// move and the help the player had; its deal is decided once the player pauses.
TEST_F(GameTallyTest, AGameCountsFromItsFirstMoveAndItsDealIsDecidedAtAPause) {
    game::GameTally tally = this->tally(startFolder());
    table_.DealKlondike(kKnownDeal);
    tally.dealt();
    tally.ended(false);
    EXPECT_TRUE(tally.games().empty());

    playOneMove(tally);
    now_ += std::chrono::seconds(65);
    table_.excludeFromHighScores(engine::HelpHint);
    const int pausesBefore = window_.pausesAwaited();
    tally.ended(false);
    EXPECT_GT(window_.pausesAwaited(), pausesBefore);
    ASSERT_EQ(tally.games().size(), 1u);
    const LoggedGame lost = tally.games()[0];
    EXPECT_EQ(lost.deal, std::uint32_t(kKnownDeal));
    EXPECT_EQ(lost.kind, game::GameKind(game::KlondikeRules{engine::Level::Hard, engine::ScoreMode::Normal}));
    EXPECT_FALSE(lost.won);
    EXPECT_EQ(lost.seconds, 65);
    EXPECT_TRUE(lost.hint && !lost.undo && !lost.verdict);
    EXPECT_EQ(lost.winnable, Winnable::Pending);
    EXPECT_EQ(logged(), tally.games());

    tally.paused();
    // The known deal is won by the keyboard test: the solver proves it.
    ASSERT_TRUE(window_.runUntil([&] { return tally.games()[0].winnable != Winnable::Pending; }));
    EXPECT_EQ(tally.games()[0].winnable, Winnable::Yes);
    EXPECT_EQ(logged()[0].winnable, Winnable::Yes);

    settings_.setVariantSetting(engine::GameVariant::Quatro);
    table_.DealQuatro(kKnownDeal);
    tally.dealt();
    table_.KeyClick({engine::kGridFirstColumn + 1, 1});
    tally.moved();
    tally.ended(true);
    const LoggedGame quatro = tally.games().back();
    EXPECT_FALSE(quatro.kind);
    EXPECT_TRUE(quatro.won);
    EXPECT_EQ(quatro.winnable, Winnable::Pending);
    // A Quatro deal is decided as a Klondike one is: this one by its own search.
    const auto expected =
        solver::quatro::Solve(solver::quatro::NumberedDeal(kKnownDeal).position()).verdict == solver::Verdict::Winnable
            ? Winnable::Yes
            : Winnable::No;
    tally.paused();
    ASSERT_TRUE(window_.runUntil([&] { return tally.games().back().winnable != Winnable::Pending; }));
    EXPECT_EQ(tally.games().back().winnable, expected);
    EXPECT_EQ(logged().back().winnable, expected);
}

// A log that cannot be saved is said once a run, however often its saves fail after; a game
// that may not write at all said so at its start and says nothing more.
TEST_F(GameTallyTest, ALogThatCannotBeSavedIsSaidOnce) {
    for (const bool refusing : {false, true}) {
        SCOPED_TRACE(refusing ? "a folder that refuses saves" : "a folder in the log's place");
        const platform::MessageRecorder recorder;
        std::filesystem::create_directory(folder_.file(game::kGameLogFileName));
        game::GameTally tally = this->tally(refusing ? game::StartupFolder(folder_.str(), "no saves here")
                                                     : startFolder());
        for (int game = 0; game < 2; ++game) {
            playOneMove(tally);
            tally.ended(false);
        }
        ASSERT_EQ(tally.games().size(), 2u);
        tally.paused();
        ASSERT_TRUE(window_.runUntil([&] { return tally.games()[1].winnable != Winnable::Pending; }));
        tally.paused();
        ASSERT_EQ(recorder.messages().size(), refusing ? 0u : 1u);
        if (!refusing) {
            EXPECT_TRUE(recorder.messages()[0].text.starts_with("Cannot save the statistics in "));
        }
        std::filesystem::remove_all(folder_.file(game::kGameLogFileName));
        std::filesystem::remove(folder_.file(game::kUnsavedGamesFileName));
    }
}

}  // namespace
