// The log file of finished games under faults: a log that cannot be read or written, a full
// disk, a folder in its place, another owner's file, games killed or finishing at once, logs
// of hundreds of thousands of games and lines the game cannot read. No line once written is
// lost or written over, and a game that could not be saved is saved later.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "game/files/game_log_file.h"
#include "game/files/high_score_file.h"
#include "game/files/statistics_log.h"
#include "platform/message.h"
#include "platform/read_fault.h"
#include "platform/save_fault.h"
#include "tests/support/processes_at_once.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using game::LoggedGame;
using game::Winnable;

namespace {

LoggedGame finished(int seconds, Winnable winnable = Winnable::Yes) {
    LoggedGame game;
    game.deal = 1000000000;
    game.finished = "2026-12-15 23:40:12";
    game.kind = game::KlondikeRules{engine::Level::Medium, engine::ScoreMode::Vegas};
    game.seconds = seconds;
    game.score = -52;
    game.winnable = winnable;
    return game;
}

std::string line(const LoggedGame& game) {
    return game::LogLine(game) + "\r\n";
}

// Ours, a line a hand damaged, a spreadsheet's, and a last line without its end.
std::string oldLog() {
    return std::string(game::kGameLogHeader) + "\r\n" + line(finished(1)) + "a line nobody can read\r\n" +
           R"("1000000000","2026-12-15 23:40:12","Klondike","Medium","Vegas","lost","2","-52","","pending")" + "\n" +
           game::LogLine(finished(3));
}

// Runs `work` in a child process as a user who owns nothing here; true when it said true.
bool asAnotherUser(const std::function<bool()>& work) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class StatisticsLogTest : public ::testing::Test {
protected:
    game::StartupFolder startFolder() const { return game::StartupFolder(folder_.str()); }
    std::string logPath() const { return folder_.file(game::kGameLogFileName); }
    std::string unsavedPath() const { return folder_.file(game::kUnsavedGamesFileName); }
    static std::string textOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    fixture::TempFolder folder_;
};

// Where a game that could not go to the log is kept.
enum class Kept { InLog, BesideIt, InMemory };

struct LogFault {
    const char* name;
    // Puts the fault in place, and takes it away.
    std::function<void(const std::string& folder)> make;
    std::function<void(const std::string& folder)> mend;
    std::optional<platform::ReadStep> failingRead;
    std::optional<platform::SaveStep> failingSave;
    bool anotherUser;
    Kept kept;
};

const auto kNothing = [](const std::string&) {};

const LogFault kLogFaults[] = {
    {"a read error", kNothing, kNothing, platform::ReadStep::Read, std::nullopt, false, Kept::BesideIt},
    // An append needs no read: the game is saved.
    {"no descriptor left to read with", kNothing, kNothing, platform::ReadStep::Open, std::nullopt, false,
     Kept::InLog},
    {"a full disk", kNothing, kNothing, std::nullopt, platform::SaveStep::Write, false, Kept::InMemory},
    {"a folder in the log's place",
     [](const std::string& folder) {
         fs::rename(folder + "/Statistics.csv", folder + "/away.csv");
         fs::create_directory(folder + "/Statistics.csv");
     },
     [](const std::string& folder) {
         fs::remove(folder + "/Statistics.csv");
         fs::rename(folder + "/away.csv", folder + "/Statistics.csv");
     },
     std::nullopt, std::nullopt, false, Kept::BesideIt},
    {"another owner's log",
     [](const std::string& folder) {
         fs::permissions(folder, fs::perms::all);
         fs::permissions(folder + "/Statistics.csv", fs::perms::none);
     },
     [](const std::string& folder) { fs::permissions(folder + "/Statistics.csv", fs::perms::owner_all); },
     std::nullopt, std::nullopt, true, Kept::BesideIt},
    {"a folder its player may not write",
     [](const std::string& folder) {
         fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
     },
     kNothing, std::nullopt, std::nullopt, true, Kept::InMemory},
};

TEST_F(StatisticsLogTest, ALogThatCannotBeWrittenLosesNoLineAndSavesTheGameLater) {
    const LoggedGame added = finished(4, Winnable::Pending);
    for (const LogFault& fault : kLogFaults) {
        SCOPED_TRACE(fault.name);
        fs::remove(unsavedPath());
        write(logPath(), oldLog());
        fault.make(folder_.str());
        std::optional<game::StatisticsLog> log;
        const auto addWhileFailing = [&] {
            std::optional<platform::ReadFault> readFault;
            std::optional<platform::SaveFault> saveFault;
            if (fault.failingRead) readFault.emplace(*fault.failingRead);
            if (fault.failingSave) saveFault.emplace(*fault.failingSave);
            log.emplace(startFolder());
            const bool saved = log->add(added);
            return saved == (fault.kept == Kept::InLog) && log->games().back() == added;
        };
        EXPECT_TRUE(fault.anotherUser ? asAnotherUser(addWhileFailing) : addWhileFailing());
        fault.mend(folder_.str());

        const std::string expected = oldLog() + "\r\n" + line(added);
        EXPECT_EQ(textOf(logPath()), fault.kept == Kept::InLog ? expected : oldLog());
        EXPECT_EQ(fs::exists(unsavedPath()), fault.kept == Kept::BesideIt);
        if (fault.kept == Kept::InMemory && log) {
            // The same run saves it with its next save.
            EXPECT_TRUE(log->saveWaiting());
            EXPECT_EQ(textOf(logPath()), expected);
        } else if (fault.kept == Kept::BesideIt) {
            // The next run saves it.
            game::StatisticsLog restarted(startFolder());
            EXPECT_EQ(restarted.games().back(), added);
            EXPECT_TRUE(restarted.saveWaiting());
            EXPECT_EQ(textOf(logPath()), expected);
            EXPECT_FALSE(fs::exists(unsavedPath()));
        }
    }
}

// A verdict that cannot be written waits too, and changes only its own line when it can.
TEST_F(StatisticsLogTest, AVerdictChangesOnlyItsLineAndWaitsWhenTheLogCannotBeRead) {
    write(logPath(), oldLog());
    game::StatisticsLog log(startFolder());
    const LoggedGame pending = finished(2, Winnable::Pending);
    ASSERT_EQ(log.games().size(), 3u);
    {
        const platform::ReadFault unreadable(platform::ReadStep::Read);
        EXPECT_FALSE(log.judge(pending, Winnable::No));
    }
    EXPECT_EQ(textOf(logPath()), oldLog());
    EXPECT_EQ(log.games()[1].winnable, Winnable::No);
    EXPECT_TRUE(log.saveWaiting());
    std::string judged = oldLog();
    judged.replace(judged.find("\"pending\""), 9, "\"no\"");
    EXPECT_EQ(textOf(logPath()), judged);
}

// Reading is bounded by the newest games, and a save never writes back less than the file
// held: logs of 250,000 and 400,000 games, and a 17 MiB line of junk among the games.
TEST_F(StatisticsLogTest, LongLogsAndJunkKeepEveryByte) {
    const struct {
        const char* name;
        int gamesBefore;
        std::size_t junkBytes;
        int gamesAfter;
        std::size_t gamesRead;
    } kLogs[] = {
        {"250,000 games", 0, 0, 250'000, 250'000},
        {"400,000 games", 0, 0, 400'000, 300'000},
        {"a 17 MiB line of junk", 1'000, std::size_t{17} << 20, 1'000, 2'000},
    };
    for (const auto& shape : kLogs) {
        SCOPED_TRACE(shape.name);
        std::string text = std::string(game::kGameLogHeader) + "\r\n";
        for (int i = 0; i < shape.gamesBefore; ++i) text += line(finished(i));
        text += std::string(shape.junkBytes, 'x') + (shape.junkBytes ? "\r\n" : "");
        for (int i = 0; i < shape.gamesAfter; ++i) text += line(finished(shape.gamesBefore + i));
        write(logPath(), text);

        game::StatisticsLog log(startFolder());
        ASSERT_EQ(log.games().size(), shape.gamesRead);
        EXPECT_EQ(log.games().back().seconds, shape.gamesBefore + shape.gamesAfter - 1);
        EXPECT_TRUE(log.add(finished(999'999, Winnable::Pending)));
        EXPECT_TRUE(log.judge(finished(999'999, Winnable::Pending), Winnable::No));
        EXPECT_EQ(textOf(logPath()), text + line(finished(999'999, Winnable::No)));
    }
}

// Games that finish at the same moment in one folder each add their line to the others'.
TEST_F(StatisticsLogTest, GamesFinishingAtOnceLoseNoLine) {
    constexpr int kGames = 8;
    ASSERT_TRUE(fixture::allSucceedAtOnce(kGames, [this](int player) {
        return game::StatisticsLog(startFolder()).add(finished(player));
    }));
    EXPECT_EQ(game::StatisticsLog(startFolder()).games().size(), std::size_t{kGames});
}

// A game killed at any moment of its saves adds its line whole or not at all.
TEST_F(StatisticsLogTest, AGameKilledWhileSavingTearsNoLine) {
    int savedRounds = 0;
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            game::StatisticsLog log(startFolder());
            for (int player = 0;; ++player) {
                log.add(finished(player, Winnable::Pending));
                log.judge(finished(player, Winnable::Pending), Winnable::Yes);
            }
        }
        ::usleep(static_cast<useconds_t>(5000 + round * 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string text = textOf(logPath());
        const auto games = game::ReadGameLog(logPath());
        ASSERT_TRUE(games);
        // No file yet, or every line the header or a game: nothing torn.
        const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        EXPECT_EQ(lines, text.empty() ? 0 : games->size() + 1) << "round " << round;
        for (std::size_t i = 0; i < games->size(); ++i) EXPECT_EQ((*games)[i].seconds, static_cast<int>(i));
        savedRounds += games->empty() ? 0 : 1;
        fs::remove(logPath());
    }
    EXPECT_GT(savedRounds, 10) << "the kills came before any save";
}

// While a failed save tells the player, its event loop runs on and other games of the folder
// save: no lock is held.
TEST_F(StatisticsLogTest, NoLockIsHeldWhileAFailedSaveIsTold) {
    std::optional<bool> otherGameSaved;
    const platform::MessageSink before = platform::setMessageSink([&](const platform::Message&) {
        otherGameSaved = fixture::allSucceedAtOnce(1, [this](int) {
            // A lock held for ever ends the other game here, not the test.
            ::alarm(10);
            return game::StatisticsLog(startFolder()).add(finished(7));
        });
    });
    {
        const platform::SaveFault notRenamed(platform::SaveStep::Rename);
        game::HighScoreTable table = game::HighScoreTable::defaults();
        EXPECT_FALSE(game::SaveHighScores(table, std::nullopt, startFolder()));
    }
    platform::setMessageSink(before);
    EXPECT_EQ(otherGameSaved, std::optional<bool>(true));
    EXPECT_EQ(textOf(logPath()), std::string(game::kGameLogHeader) + "\r\n" + line(finished(7)));
}

// An installed game without a folder of its own saves nothing and says nothing more.
TEST_F(StatisticsLogTest, AFolderThatRefusesSavesIsNotWritten) {
    game::StatisticsLog log(game::StartupFolder(folder_.str(), "no saves here"));
    EXPECT_FALSE(log.add(finished(1)));
    EXPECT_EQ(log.games().size(), 1u);
    EXPECT_FALSE(fs::exists(logPath()));
    EXPECT_FALSE(fs::exists(unsavedPath()));
}

}  // namespace
