// The log of finished games: its lines, the file that keeps them, and what they add up to.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/files/game_log.h"
#include "game/files/game_log_file.h"
#include "game/files/game_statistics.h"
#include "tests/support/processes_at_once.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using game::LoggedGame;
using game::LoggedLevel;
using game::LoggedScoring;
using game::LoggedVariant;
using game::Winnable;

namespace {

LoggedGame klondike(bool won, int seconds, int score, LoggedScoring scoring = LoggedScoring::Normal) {
    LoggedGame game;
    game.deal = 1000000000;
    game.finished = "2026-12-15 23:40:12";
    game.level = LoggedLevel::Hard;
    game.scoring = scoring;
    game.won = won;
    game.seconds = seconds;
    game.score = score;
    game.winnable = Winnable::Yes;
    return game;
}

TEST(GameLog, ALineReadsBackAsTheGameItWasWrittenFrom) {
    LoggedGame helped = klondike(true, 312, 655);
    helped.undo = true;
    helped.verdict = true;
    EXPECT_EQ(game::LogLine(helped),
              "1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,655,undo verdict,yes");
    LoggedGame quatro;
    quatro.deal = 4294967295u;
    quatro.finished = "2027-01-01 00:00:00";
    quatro.variant = LoggedVariant::Quatro;
    quatro.winnable = Winnable::Unknown;
    for (const LoggedGame& game : {helped, klondike(false, 0, -52, LoggedScoring::Vegas), quatro}) {
        EXPECT_EQ(game::GameOfLine(game::LogLine(game)), game) << game::LogLine(game);
    }
}

// A damaged file keeps every line that is still a game's; the others are left out.
TEST(GameLog, LinesThatAreNotAGamesAreLeftOut) {
    const std::string good = game::LogLine(klondike(true, 312, 655));
    const char* bad[] = {
        game::kGameLogHeader,
        "",
        "1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,655,,yes,extra",
        "1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,655,",
        "4294967296,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,655,,yes",
        "-1,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,655,,yes",
        "1000000000,2026-12-15 23:40,Klondike,Hard,Normal,won,312,655,,yes",
        "1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,drawn,312,655,,yes",
        "1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,won,-3,655,,yes",
        "1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,6x5,,yes",
        "1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,655,cheat,yes",
        "1000000000,2026-12-15 23:40:12,Klondike,-,Normal,won,312,655,,yes",
        "1000000000,2026-12-15 23:40:12,Quatro,Hard,-,won,312,655,,yes",
        "1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,655,,maybe",
    };
    std::vector<std::string> lines{good};
    for (const char* line : bad) {
        EXPECT_FALSE(game::GameOfLine(line)) << line;
        lines.emplace_back(line);
    }
    lines.push_back(good);
    EXPECT_EQ(game::GamesOfLines(lines).size(), 2u);
}

TEST(GameStatistics, StreaksTimesScoresAndWinnableDealsPerKind) {
    using game::GameKind;
    std::vector<LoggedGame> games = {
        klondike(true, 300, 600),
        klondike(true, 200, 700),
        klondike(false, 50, 20),
        klondike(true, 400, 500),
        klondike(false, 10, 0),
        klondike(false, 20, 5),
        klondike(true, 100, -52, LoggedScoring::Vegas),
        klondike(false, 100, -40, LoggedScoring::Vegas),
    };
    games[4].winnable = Winnable::No;
    games[5].winnable = Winnable::Unknown;
    const game::GameStatistics normal =
        game::StatisticsOf(games, {LoggedVariant::Klondike, LoggedLevel::Hard, LoggedScoring::Normal});
    EXPECT_EQ(normal.played, 6);
    EXPECT_EQ(normal.won, 3);
    EXPECT_DOUBLE_EQ(*normal.wonShare(), 0.5);
    EXPECT_EQ(normal.currentStreak, -2);
    EXPECT_EQ(normal.longestWinningStreak, 2);
    EXPECT_EQ(normal.longestLosingStreak, 2);
    EXPECT_EQ(normal.bestSeconds, 200);
    EXPECT_DOUBLE_EQ(*normal.averageSeconds, 300.0);
    EXPECT_EQ(normal.worstSeconds, 400);
    EXPECT_EQ(normal.bestScore, 700);
    EXPECT_EQ(normal.winnablePlayed, 4);
    EXPECT_EQ(normal.winnableWon, 3);

    const game::GameStatistics vegas =
        game::StatisticsOf(games, {LoggedVariant::Klondike, LoggedLevel::Hard, LoggedScoring::Vegas});
    EXPECT_EQ(vegas.balance, -92);
    EXPECT_EQ(vegas.currentStreak, -1);

    const game::GameStatistics none =
        game::StatisticsOf(games, {LoggedVariant::Klondike, LoggedLevel::Easy, LoggedScoring::Normal});
    EXPECT_EQ(none.played, 0);
    EXPECT_FALSE(none.wonShare());
    EXPECT_FALSE(none.bestSeconds);
    EXPECT_FALSE(none.winnableWonShare());
}

class GameLogFileTest : public ::testing::Test {
protected:
    game::StartupFolder startFolder() const { return game::StartupFolder(folder_.str()); }
    std::string fileText() const {
        std::ifstream in(folder_.file(game::kGameLogFileName), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fixture::TempFolder folder_;
};

TEST_F(GameLogFileTest, AGameAddedIsKeptWithTheHeaderAndReadBack) {
    EXPECT_TRUE(game::LoadGameLog(startFolder()).empty());
    const auto saved = game::ChangeGameLog(startFolder(), [](auto& games) { games.push_back(klondike(true, 1, 2)); });
    ASSERT_TRUE(saved);
    EXPECT_EQ(fileText(), std::string(game::kGameLogHeader) + "\r\n" + game::LogLine(klondike(true, 1, 2)) + "\r\n");
    EXPECT_EQ(game::LoadGameLog(startFolder()), *saved);
}

// Games that finish at the same moment in one folder each add their line to the others'.
TEST_F(GameLogFileTest, GamesFinishingAtOnceLoseNoLine) {
    constexpr int kGames = 8;
    ASSERT_TRUE(fixture::allSucceedAtOnce(kGames, [this](int player) {
        return game::ChangeGameLog(startFolder(),
                                   [player](auto& log) { log.push_back(klondike(true, player, player)); })
            .has_value();
    }));
    EXPECT_EQ(game::LoadGameLog(startFolder()).size(), std::size_t{kGames});
}

// A game killed at any moment of its saves leaves the old file or the new one, never a
// part of either: every line read is a game, and the games are the first ones in order.
TEST_F(GameLogFileTest, AGameKilledWhileSavingLeavesTheOldFileOrTheNew) {
    int savedRounds = 0;
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int player = 0;; ++player) {
                game::ChangeGameLog(startFolder(),
                                    [player](auto& log) { log.push_back(klondike(true, player, player)); });
            }
        }
        ::usleep(static_cast<useconds_t>(5000 + round * 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string text = fileText();
        const auto games = game::LoadGameLog(startFolder());
        // No file yet, or every line the header or a game: nothing torn.
        const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        EXPECT_EQ(lines, text.empty() ? 0 : games.size() + 1) << "round " << round;
        for (std::size_t i = 0; i < games.size(); ++i) EXPECT_EQ(games[i].seconds, static_cast<int>(i));
        savedRounds += games.empty() ? 0 : 1;
        fs::remove(folder_.file(game::kGameLogFileName));
    }
    EXPECT_GT(savedRounds, 10) << "the kills came before any save";
}

}  // namespace
