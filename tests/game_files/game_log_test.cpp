// The log of finished games: its lines, and what they add up to.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/files/game_log.h"
#include "game/files/game_statistics.h"

using game::LoggedGame;
using engine::Level;
using engine::ScoreMode;
using game::KlondikeRules;
using game::Winnable;

namespace {

// The deal, the date, the level and the winnable verdict are fixed, so a test spells out only what
// it is about and changes single fields afterwards.
LoggedGame klondike(bool won, int seconds, int score, ScoreMode scoring = ScoreMode::Normal) {
    LoggedGame game;
    game.deal = 1000000000;
    game.finished = "2026-12-15 23:40:12";
    game.kind = KlondikeRules{Level::Hard, scoring};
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
    // The helps share one field, parted by a blank, while commas part the fields. The exact text
    // is checked once here; the loop below only checks that writing and reading agree.
    EXPECT_EQ(game::LogLine(helped),
              "1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,655,undo verdict,yes");
    LoggedGame quatro;
    // The largest number 32 bits hold. One more, 4294967296, is among the refused lines of the
    // next test.
    quatro.deal = 4294967295u;
    quatro.finished = "2027-01-01 00:00:00";
    quatro.kind = std::nullopt;
    quatro.winnable = Winnable::Unknown;
    // Together these cover two helps at once, a game of zero seconds with a negative score, and a
    // game without Klondike rules.
    for (const LoggedGame& game : {helped, klondike(false, 0, -52, ScoreMode::Vegas), quatro}) {
        EXPECT_EQ(game::GameOfLine(game::LogLine(game)), game) << game::LogLine(game);
    }
}

// A damaged file keeps every line that is still a game's; the others are left out.
TEST(GameLog, LinesThatAreNotAGamesAreLeftOut) {
    const std::string good = game::LogLine(klondike(true, 312, 655));
    // Apart from the header and the empty line, each entry spoils one thing in an otherwise good
    // line: nine fields instead of ten, a deal number out of range, a missing date, an unknown
    // word, a Klondike game without a level or a Quatro game with one.
    const char* bad[] = {
        game::kGameLogHeader,
        "",
        "1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,655,",
        "4294967296,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,655,,yes",
        "-1,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,655,,yes",
        "1000000000,yesterday,Klondike,Hard,Normal,won,312,655,,yes",
        "1000000000,,Klondike,Hard,Normal,won,312,655,,yes",
        "1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,drawn,312,655,,yes",
        "1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,won,-3,655,,yes",
        "1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,6x5,,yes",
        "1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,655,cheat,yes",
        "1000000000,2026-12-15 23:40:12,Klondike,-,Normal,won,312,655,,yes",
        "1000000000,2026-12-15 23:40:12,Quatro,Hard,-,won,312,655,,yes",
        "1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,655,,maybe",
    };
    // A good line stands at each end, so bad lines must neither stop the reading nor spoil what
    // follows. Of the 16 lines two are games.
    std::vector<std::string> lines{good};
    for (const char* line : bad) {
        EXPECT_FALSE(game::GameOfLine(line)) << line;
        lines.emplace_back(line);
    }
    lines.push_back(good);
    EXPECT_EQ(game::GamesOfLines(lines).size(), 2u);
}

// What a spreadsheet writes when the player saves the log in it reads as the same game.
TEST(GameLog, LinesASpreadsheetSavedRead) {
    // The second column is the date as the game should hold it. Its text is kept in the form the
    // spreadsheet chose, so 12/15/2026 23:40 is not turned back into the log's own form. Quotes
    // and outer blanks go, and an eleventh field is ignored.
    const struct {
        const char* line;
        const char* finished;
    } kLines[] = {
        {R"("1000000000","2026-12-15 23:40:12","Klondike","Hard","Normal","won","312","655","undo","yes")",
         "2026-12-15 23:40:12"},
        {"1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,655,undo,yes ", "2026-12-15 23:40:12"},
        {"1000000000,12/15/2026 23:40,Klondike,Hard,Normal,won,312,655,undo,yes", "12/15/2026 23:40"},
        {"1000000000,2026-12-15T23:40:12,Klondike,Hard,Normal,won,312,655,undo,yes", "2026-12-15T23:40:12"},
        {"1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,655,undo,yes,a note", "2026-12-15 23:40:12"},
        {" 1000000000 , 2026-12-15 23:40:12 ,Klondike, Hard,Normal,won,312,655,undo,yes", "2026-12-15 23:40:12"},
    };
    LoggedGame expected = klondike(true, 312, 655);
    expected.undo = true;
    for (const auto& [line, finished] : kLines) {
        expected.finished = finished;
        EXPECT_EQ(game::GameOfLine(line), expected) << line;
    }
}

// A verdict changes its word and nothing else of the line, however it was written.
TEST(GameLog, AVerdictChangesOnlyItsWord) {
    // The quotes, the blank before the comma and the extra field x all stay; only pending becomes
    // no.
    EXPECT_EQ(game::WithVerdict(R"("7","2026-12-15 23:40:12","Quatro","-","-","lost","9","0","","pending" ,x)",
                                Winnable::No),
              R"("7","2026-12-15 23:40:12","Quatro","-","-","lost","9","0","","no" ,x)");
    EXPECT_EQ(game::WithVerdict("7,2026-12-15 23:40:12,Quatro,-,-,lost,9,0,,unknown", Winnable::Yes),
              "7,2026-12-15 23:40:12,Quatro,-,-,lost,9,0,,yes");
    // The header is not a game's line, so there is no word to change and the result is empty.
    EXPECT_FALSE(game::WithVerdict(game::kGameLogHeader, Winnable::Yes));
}

TEST(GameStatistics, StreaksTimesScoresAndWinnableDealsPerKind) {
    // The order matters, as streaks follow it. The six Normal games run won, won, lost, won, lost,
    // lost.
    std::vector<LoggedGame> games = {
        klondike(true, 300, 600),
        klondike(true, 200, 700),
        klondike(false, 50, 20),
        klondike(true, 400, 500),
        klondike(false, 10, 0),
        klondike(false, 20, 5),
        klondike(true, 100, -52, ScoreMode::Vegas),
        klondike(false, 100, -40, ScoreMode::Vegas),
    };
    // Both changed games are lost Normal ones, so four of the six stay known winnable and the
    // three wins are all among them.
    games[4].winnable = Winnable::No;
    games[5].winnable = Winnable::Unknown;
    const game::GameStatistics normal =
        game::StatisticsOf(games, KlondikeRules{Level::Hard, ScoreMode::Normal});
    EXPECT_EQ(normal.played, 6);
    EXPECT_EQ(normal.won, 3);
    EXPECT_DOUBLE_EQ(*normal.wonShare(), 0.5);
    // A losing run counts below zero: the last two Normal games were lost, which gives -2.
    EXPECT_EQ(normal.currentStreak, -2);
    EXPECT_EQ(normal.longestWinningStreak, 2);
    EXPECT_EQ(normal.longestLosingStreak, 2);
    // Times count won games only. The wins took 300, 200 and 400 seconds, so the best is 200
    // although a lost game ended after 10, and the average is 900 / 3 = 300.
    EXPECT_EQ(normal.bestSeconds, 200);
    EXPECT_DOUBLE_EQ(*normal.averageSeconds, 300.0);
    EXPECT_EQ(normal.worstSeconds, 400);
    EXPECT_EQ(normal.bestScore, 700);
    EXPECT_EQ(normal.winnablePlayed, 4);
    EXPECT_EQ(normal.winnableWon, 3);

    const game::GameStatistics vegas =
        game::StatisticsOf(games, KlondikeRules{Level::Hard, ScoreMode::Vegas});
    // The Vegas balance adds up won and lost games alike: -52 and -40 make -92. The current streak
    // is -1 because the Normal games in the same list do not count towards it.
    EXPECT_EQ(vegas.balance, -92);
    EXPECT_EQ(vegas.currentStreak, -1);

    const game::GameStatistics none =
        game::StatisticsOf(games, KlondikeRules{Level::Easy, ScoreMode::Normal});
    EXPECT_EQ(none.played, 0);
    // With no games played the shares and times are empty, which keeps "nothing yet" apart from a
    // real zero.
    EXPECT_FALSE(none.wonShare());
    EXPECT_FALSE(none.bestSeconds);
    EXPECT_FALSE(none.winnableWonShare());
}


}  // namespace
