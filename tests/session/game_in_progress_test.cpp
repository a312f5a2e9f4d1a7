// Options > Resume game at start: a game saved after every gesture and taken up at the next
// start is the game that was played, history and all, and counts once; a saved game that
// cannot be played on is put aside and a new one dealt.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "game/engine/engine.h"
#include "game/files/saved_game.h"
#include "game/files/saved_table.h"
#include "game/session/session.h"
#include "game/solver/numbered_deal.h"
#include "game/solver/solve.h"
#include "game/solver/table_moves.h"
#include "platform/message.h"
#include "tests/session/window_stand_in.h"
#include "tests/support/effects_record.h"
#include "tests/support/table_test_access.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr std::time_t kKnownDeal = 1000000000;

class QuietScreen final : public game::SessionScreen {
public:
    void showScore(const std::string&) override {}
    void showTime(const std::string&) override {}
    void startClock() override {}
    void stopClock() override {}
    void variantSwitched(bool) override {}
    void quatroRefused() override {}
    void klondikeWon(bool) override {}
    void quatroWon() override {}
    void gestureEnded(bool) override {}
    void gameDealt() override {}
};

// One run of the game in the folder, started as the window starts it.
struct GameRun {
    GameRun(const fixture::TempFolder& folder, std::time_t now,
            const std::function<void(engine::SettingsRecord&)>& options)
        : session(screen, {game::StartupFolder(folder.str()), [now] { return now; }, window.poster(),
                           window.awaitPause(), sounds}) {
        options(session.settings);
        session.readPreferences();
        session.takeUpSavedGame();
        session.table.setDisplayClass(3);
        session.dealFirstGame();
    }

    fixture::WindowStandIn window;
    fixture::EffectsRecord sounds;
    QuietScreen screen;
    game::Session session;
};

std::vector<std::uint8_t> bytesOf(const engine::GameState& state) {
    std::vector<std::uint8_t> bytes;
    game::AppendSavedTable(bytes, state);
    return bytes;
}

// Everything a resumed game must have as it was: the table, the history both ways, the
// options, and what the pick and the layout are on this screen.
struct Seen {
    std::vector<std::uint8_t> now;
    std::vector<std::vector<std::uint8_t>> undo;
    std::vector<std::vector<std::uint8_t>> redo;
    engine::SettingsRecord::Bytes settings;
    int selectState;
    int baseRow;

    explicit Seen(const game::Session& session)
        : now(bytesOf(session.table.state())),
          settings(session.settings.bytes()),
          selectState(session.table.state().SelectState),
          baseRow(session.table.state().BaseRow) {
        const engine::UndoHistory& history = session.table.history();
        for (std::size_t i = history.size(); i >= 1; --i) undo.push_back(bytesOf(history.stepsBack(i)));
        for (std::size_t i = history.redoSize(); i >= 1; --i) redo.push_back(bytesOf(history.stepsForward(i)));
    }
    bool operator==(const Seen&) const = default;
};

void usualOptions(engine::SettingsRecord&) {}

void turnResumeOn(game::Session& session) {
    game::Preferences resume = session.preferences();
    resume.resumeGame = true;
    session.changePreferences(resume);
}

struct Variant {
    const char* name;
    std::function<void(engine::SettingsRecord&)> options;
    // The moves of the game, each one gesture.
    std::function<void(engine::Table&, int move)> play;
};

const Variant kVariants[] = {
    {"Klondike at Hard, Vegas",
     [](engine::SettingsRecord& s) {
         s.setVariantSetting(engine::GameVariant::Klondike);
         s.setLevelSetting(engine::Level::Hard);
         s.setScoreSetting(engine::ScoreMode::Vegas);
     },
     [](engine::Table& table, int move) {
         static const solver::Answer answer = [] {
             const solver::NumberedDeal deal(engine::Level::Hard, engine::ScoreMode::Vegas, kKnownDeal);
             return solver::Solve(deal.position(), deal.rules(), {.cpuSeconds = 600, .positions = 2'000'000});
         }();
         ASSERT_GT(answer.line.size(), static_cast<std::size_t>(move));
         ASSERT_TRUE(solver::PlayOnTable(table, answer.line[static_cast<std::size_t>(move)]));
     }},
    {"Quatro",
     [](engine::SettingsRecord& s) { s.setVariantSetting(engine::GameVariant::Quatro); },
     [](engine::Table& table, int move) {
         for (int cell = 0; cell < 16; ++cell) {
             const std::size_t stepsBefore = table.history().size();
             table.KeyClick({engine::kGridFirstColumn + (cell + move) % 4, (cell + move) / 4 % 4});
             if (table.history().size() != stepsBefore) return;
         }
     }},
};

// Killed after eight moves, two Undos and a Redo, the game comes back whole in a run that
// starts with other options, and goes on as it would have: one more Redo, one more move.
TEST(GameInProgress, AGameResumedIsTheGamePlayedOn) {
    for (const Variant& variant : kVariants) {
        SCOPED_TRACE(variant.name);
        const fixture::TempFolder folder;
        auto first = std::make_unique<GameRun>(folder, kKnownDeal, variant.options);
        turnResumeOn(first->session);
        engine::Table& table = first->session.table;
        for (int move = 0; move < 8; ++move) variant.play(table, move);
        table.Undo1Click();
        table.Undo1Click();
        table.Redo1Click();
        ASSERT_TRUE(table.canRedo());
        const Seen killed(first->session);
        // What a kill leaves: the file as the last gesture wrote it, and nothing of the run.
        const std::filesystem::path saved = folder.file(game::kSavedGameFileName);
        std::filesystem::copy_file(saved, folder.file("kept"));
        table.Redo1Click();
        variant.play(table, 8);
        const Seen playedOn(first->session);
        first.reset();
        std::filesystem::rename(folder.file("kept"), saved);

        GameRun second(folder, kKnownDeal + 500, [](engine::SettingsRecord& s) {
            s.setVariantSetting(engine::GameVariant::Klondike);
            s.setLevelSetting(engine::Level::Easy);
        });
        EXPECT_TRUE(Seen(second.session) == killed);
        ASSERT_TRUE(second.session.table.canRedo());
        second.session.table.Redo1Click();
        variant.play(second.session.table, 8);
        EXPECT_TRUE(Seen(second.session) == playedOn);

        // The game counts once, when it ends in the run that resumed it.
        second.session.dealNew(game::NewGame::Restart);
        ASSERT_EQ(second.session.tally().games().size(), 1u);
        EXPECT_EQ(second.session.tally().games()[0].deal, std::uint32_t(kKnownDeal));
        EXPECT_TRUE(second.session.tally().games()[0].undo);
    }
}

// A file that cannot be played on is never half shown: a new game is dealt, the player hears
// why once, and the file waits beside for the player.
TEST(GameInProgress, ASavedGameThatCannotBePlayedOnIsPutAside) {
    const auto sound = [](const fixture::TempFolder& folder, const std::string& cardSet) {
        GameRun run(folder, kKnownDeal, [&](engine::SettingsRecord& s) { s.setCardSetName(cardSet); });
        turnResumeOn(run.session);
        run.session.table.KeyClick({engine::kStockColumn, run.session.table.state().BaseRow});
    };
    const auto spoil = [](const fixture::TempFolder& folder, const std::function<void(std::string&)>& change) {
        std::ifstream in(folder.file(game::kSavedGameFileName), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        change(bytes);
        std::ofstream(folder.file(game::kSavedGameFileName), std::ios::binary) << bytes;
    };
    struct Case {
        const char* what;
        std::function<void(const fixture::TempFolder&)> prepare;
        const char* why;
    };
    const Case cases[] = {
        {"damaged",
         [&](const auto& f) { sound(f, ""), spoil(f, [](std::string& b) { b[200] = static_cast<char>(b[200] ^ 1); }); },
         "It is damaged."},
        {"cut short in its first record",
         [&](const auto& f) { sound(f, ""), spoil(f, [](std::string& b) { b.resize(300); }); }, "It is damaged."},
        {"written by a newer version", [&](const auto& f) { sound(f, ""), spoil(f, [](std::string& b) { b[8] = 9; }); },
         "It was saved by a newer version of the game."},
        {"its card set gone", [&](const auto& f) { sound(f, f.file("gone.vxc")); }, "Its card set "},
        {"a table no game can reach",
         [&](const auto& f) {
             game::SavedGame game;
             game.now.Tableau[0][0] = engine::cardOf(1, 0);
             game.now.Tableau[1][0] = engine::cardOf(1, 0);
             const auto bytes = game::SavedGameStart(game);
             std::ofstream(f.file(game::kSavedGameFileName), std::ios::binary)
                 .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
         },
         "It is damaged."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fixture::TempFolder folder;
        c.prepare(folder);
        std::ofstream(folder.file(game::kPreferencesFileName)) << "resume-game=yes\n";
        std::ifstream kept(folder.file(game::kSavedGameFileName), std::ios::binary);
        const std::string before((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
        kept.close();
        const platform::MessageRecorder recorder;
        GameRun run(folder, kKnownDeal + 7, usualOptions);
        ASSERT_EQ(recorder.messages().size(), 1u);
        EXPECT_NE(recorder.messages()[0].text.find(c.why), std::string::npos) << recorder.messages()[0].text;
        EXPECT_EQ(run.session.table.state().DealNumber, std::uint32_t(kKnownDeal + 7)) << "a new deal";
        EXPECT_EQ(run.session.table.history().size(), 0u);
        std::ifstream aside(folder.file(std::string(game::kSavedGameFileName) + ".damaged"), std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>()), before);
        EXPECT_TRUE(std::filesystem::exists(folder.file(game::kSavedGameFileName))) << "the new game is kept";
    }
}

// Turning the option off takes the saved game away; a won game is none to resume.
TEST(GameInProgress, NoGameIsKeptWithTheOptionOffOrOnceWon) {
    const fixture::TempFolder folder;
    GameRun run(folder, kKnownDeal, [](engine::SettingsRecord& s) { s.setVariantSetting(engine::GameVariant::Klondike); });
    const std::string saved = folder.file(game::kSavedGameFileName);
    EXPECT_FALSE(std::filesystem::exists(saved));
    turnResumeOn(run.session);
    EXPECT_TRUE(std::filesystem::exists(saved));
    game::Preferences off = run.session.preferences();
    off.resumeGame = false;
    run.session.changePreferences(off);
    EXPECT_FALSE(std::filesystem::exists(saved));

    turnResumeOn(run.session);
    engine::TableTestAccess::layOutOneMoveFromWinning(run.session.table);
    // The second click on a card sends it home.
    run.session.table.KeyClick({0, 0});
    run.session.table.KeyClick({0, 0});
    ASSERT_TRUE(engine::AllFoundationsComplete(run.session.table.state()));
    EXPECT_FALSE(std::filesystem::exists(saved));
}

// The game of the kill test: stock turns, with an Undo and a Redo now and then, all steps.
void killTestGesture(engine::Table& table, int gesture) {
    if (gesture % 7 == 5) {
        table.Undo1Click();
    } else if (gesture % 7 == 6) {
        table.Redo1Click();
    } else {
        table.KeyClick({engine::kStockColumn, table.state().BaseRow});
    }
}

engine::SettingsRecord killTestOptions() {
    engine::SettingsRecord settings;
    settings.setVariantSetting(engine::GameVariant::Klondike);
    settings.setLevelSetting(engine::Level::Medium);
    settings.setScoreSetting(engine::ScoreMode::Normal);
    return settings;
}

// The table and its history both ways, as the saved game holds them.
bool sameGame(const game::SavedGame& kept, const engine::Table& table) {
    const engine::UndoHistory& history = table.history();
    if (bytesOf(kept.now) != bytesOf(table.state()) || kept.undo.size() != history.size() ||
        kept.redo.size() != history.redoSize()) {
        return false;
    }
    for (std::size_t i = 1; i <= history.size(); ++i) {
        if (bytesOf(kept.undo[kept.undo.size() - i]) != bytesOf(history.stepsBack(i))) return false;
    }
    for (std::size_t i = 1; i <= history.redoSize(); ++i) {
        if (bytesOf(kept.redo[kept.redo.size() - i]) != bytesOf(history.stepsForward(i))) return false;
    }
    return true;
}

// The history is at its bound before the first save: every save drops its oldest step.
constexpr int kGesturesBeforeSaves = 2900;

// Saves after every gesture until it is killed, telling the parent of each save done.
[[noreturn]] void playUntilKilled(const std::string& folder, int reports) {
    engine::SettingsRecord settings = killTestOptions();
    engine::NoStatus status;
    engine::Table table(settings, status);
    table.DealKlondike(kKnownDeal);
    for (int gesture = 0; gesture < kGesturesBeforeSaves; ++gesture) killTestGesture(table, gesture);
    game::GameInProgress keep{game::StartupFolder(folder)};
    keep.startAnew(table, settings, {});
    for (int gesture = kGesturesBeforeSaves;; ++gesture) {
        killTestGesture(table, gesture);
        keep.save(table, settings, {true, static_cast<std::uint32_t>(gesture)});
        if (::write(reports, &gesture, sizeof gesture) != sizeof gesture) ::_exit(1);
    }
}

// Killed at twenty moments while it saves, the file always holds the last gesture saved or
// the one after it, the history both ways included.
TEST(GameInProgress, AKillWhileSavingLosesAtMostTheLastGesture) {
    for (int moment = 1; moment <= 20; ++moment) {
        SCOPED_TRACE(testing::Message() << "killed " << moment * 2 << " ms into the saves");
        const fixture::TempFolder folder;
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(reports[0]);
            playUntilKilled(folder.str(), reports[1]);
        }
        ::close(reports[1]);
        // From its first save on, which the report waits for.
        int saved = 0;
        ASSERT_EQ(::read(reports[0], &saved, sizeof saved), static_cast<ssize_t>(sizeof saved));
        std::this_thread::sleep_for(std::chrono::milliseconds(moment * 2));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        for (int gesture = 0; ::read(reports[0], &gesture, sizeof gesture) == sizeof gesture;) saved = gesture;
        ::close(reports[0]);
        std::ifstream in(folder.file(game::kSavedGameFileName), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto read = game::ReadSavedGame(bytes);
        ASSERT_TRUE(std::holds_alternative<game::SavedGame>(read)) << "the file is whole";
        const game::SavedGame& kept = std::get<game::SavedGame>(read);

        engine::SettingsRecord settings = killTestOptions();
        engine::NoStatus status;
        engine::Table table(settings, status);
        table.DealKlondike(kKnownDeal);
        for (int gesture = 0; gesture <= saved; ++gesture) killTestGesture(table, gesture);
        const bool isLast = sameGame(kept, table);
        killTestGesture(table, saved + 1);
        const bool isNext = sameGame(kept, table);
        EXPECT_TRUE(isLast || isNext) << "after " << saved + 1 << " gestures saved";
    }
}

}  // namespace
