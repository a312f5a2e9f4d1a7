// The game's flow without a window: which deal a new game takes, when the game before it
// counts, and that a win is logged before the screen shows it.
#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "game/engine/engine.h"
#include "game/session/session.h"
#include "game/solver/numbered_deal.h"
#include "game/solver/solve.h"
#include "game/solver/table_moves.h"
#include "tests/session/window_stand_in.h"
#include "tests/support/effects_record.h"
#include "tests/support/temp_folder.h"

namespace {

using game::NewGame;

// Won at Hard by the keyboard test: the solver proves it.
constexpr std::time_t kKnownDeal = 1000000000;
constexpr solver::Limits kTestLimits{.cpuSeconds = 600.0, .positions = 2'000'000};

// Records what the window would show; at a win, how many games the log held by then.
class ScreenRecord final : public game::SessionScreen {
public:
    explicit ScreenRecord(game::Session*& session) : session_(session) {}

    void showScore(const std::string&) override {}
    void showTime(const std::string&) override {}
    void startClock() override {}
    void stopClock() override {}
    void variantSwitched(bool) override {}
    void quatroRefused() override {}
    void klondikeWon(bool) override { gamesLoggedAtWin.push_back(session_->tally().games().size()); }
    void quatroWon() override {}
    void gestureEnded(bool) override { ++gestures; }
    void gameDealt() override { ++deals; }

    int gestures = 0;
    int deals = 0;
    std::vector<std::size_t> gamesLoggedAtWin;

private:
    game::Session*& session_;
};

class SessionTest : public ::testing::Test {
protected:
    SessionTest()
        : screen_(sessionSeen_),
          session_(screen_, {game::StartupFolder(folder_.str()), [this] { return now_; }, window_.poster(),
                             window_.awaitPause(), sounds_}) {
        sessionSeen_ = &session_;
        session_.settings.setVariantSetting(engine::GameVariant::Klondike);
        session_.settings.setLevelSetting(engine::Level::Hard);
        session_.settings.setScoreSetting(engine::ScoreMode::Normal);
    }
    void oneMove() {
        session_.table.KeyClick({engine::kStockColumn, session_.table.state().BaseRow});
    }
    std::size_t logged() { return session_.tally().games().size(); }

    fixture::TempFolder folder_;
    fixture::WindowStandIn window_;
    fixture::EffectsRecord sounds_;
    std::time_t now_ = kKnownDeal;
    game::Session* sessionSeen_ = nullptr;
    ScreenRecord screen_;
    game::Session session_;
};

// A game counts once it was played, and it is in the log before the end-game screen opens.
TEST_F(SessionTest, AGameCountsWhenItEndsAfterItsFirstMove) {
    session_.dealFirstGame();
    EXPECT_EQ(session_.table.state().DealNumber, std::uint32_t(kKnownDeal));
    session_.dealNew(NewGame::Restart);
    EXPECT_EQ(logged(), 0u) << "a deal nobody played is not a game";
    EXPECT_EQ(screen_.deals, 1);

    oneMove();
    session_.dealNew(NewGame::Quatro);
    ASSERT_EQ(logged(), 1u);
    EXPECT_FALSE(session_.tally().games()[0].won);
    EXPECT_TRUE(session_.tally().games()[0].kind) << "the Klondike game ended, not the Quatro one";
    EXPECT_FALSE(engine::isKlondike(session_.settings));

    session_.table.KeyClick({engine::kGridFirstColumn + 1, 1});
    session_.quit();
    ASSERT_EQ(logged(), 2u);
    EXPECT_FALSE(session_.tally().games()[1].kind);

    session_.dealNew(NewGame::Klondike);
    session_.selectDeal(kKnownDeal);
    const solver::NumberedDeal deal(engine::Level::Hard, engine::ScoreMode::Normal, kKnownDeal);
    const solver::Answer answer = solver::Solve(deal.position(), deal.rules(), kTestLimits);
    ASSERT_EQ(answer.verdict, solver::Verdict::Winnable);
    for (const solver::Move& move : answer.line) ASSERT_TRUE(solver::PlayOnTable(session_.table, move));
    EXPECT_EQ(screen_.gamesLoggedAtWin, std::vector<std::size_t>{3});
    EXPECT_TRUE(session_.tally().games()[2].won);
    EXPECT_GT(screen_.gestures, 0);
}

// With "Winnable deals only", the game before lies on the table, and counts, until the new
// deal is found; Select deal takes the number given, in the variant played.
TEST_F(SessionTest, ANewDealComesWhenItIsFoundAndSelectDealKeepsTheVariant) {
    session_.dealFirstGame();
    oneMove();
    session_.newDeals().setWinnableOnly(true);
    now_ = kKnownDeal + 100;
    session_.dealNew(NewGame::Restart);
    EXPECT_EQ(session_.table.state().DealNumber, std::uint32_t(kKnownDeal));
    EXPECT_EQ(logged(), 0u);
    ASSERT_TRUE(window_.runUntil([this] { return screen_.deals == 1; }));
    const std::uint32_t found = session_.table.state().DealNumber;
    EXPECT_GE(found, std::uint32_t(now_));
    EXPECT_EQ(logged(), 1u);
    const solver::NumberedDeal deal(engine::Level::Hard, engine::ScoreMode::Normal, found);
    EXPECT_EQ(solver::Solve(deal.position(), deal.rules(), kTestLimits).verdict, solver::Verdict::Winnable);

    session_.newDeals().setWinnableOnly(false);
    session_.dealNew(NewGame::Quatro);
    EXPECT_EQ(screen_.deals, 2) << "without the option, a deal comes at once";
    session_.selectDeal(77);
    EXPECT_FALSE(engine::isKlondike(session_.settings));
    EXPECT_EQ(session_.table.state().DealNumber, 77u);
    EXPECT_EQ(screen_.deals, 3);
}

// A new deal never repeats the one before: not within one second, not when the clock went
// back, not when winnable deals ran ahead of the clock. A calendar second not dealt yet is
// the deal.
TEST_F(SessionTest, EveryNewDealDiffersFromTheOneBefore) {
    session_.dealFirstGame();
    struct Step {
        const char* what;
        std::time_t now;
        bool winnableOnly;
    };
    const Step steps[] = {
        {"a Restart in the same second", kKnownDeal, false},
        {"another one", kKnownDeal, false},
        {"a later second", kKnownDeal + 10, false},
        {"a clock set back", kKnownDeal + 5, false},
        {"winnable deals from a later second", kKnownDeal + 20, true},
        {"a second the winnable deal ran past", kKnownDeal + 21, true},
        {"Quatro in that second", kKnownDeal + 21, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::uint32_t before = session_.table.state().DealNumber;
        now_ = step.now;
        game::Preferences winnable = session_.preferences();
        winnable.winnableDealsOnly = step.winnableOnly;
        session_.changePreferences(winnable);
        const int deals = screen_.deals;
        session_.dealNew(std::string(step.what).starts_with("Quatro") ? NewGame::Quatro : NewGame::Restart);
        ASSERT_TRUE(window_.runUntil([&] { return screen_.deals == deals + 1; }));
        const std::uint32_t dealt = session_.table.state().DealNumber;
        EXPECT_GT(dealt, before);
        const std::uint32_t first = std::uint32_t(step.now) > before ? std::uint32_t(step.now) : before + 1;
        EXPECT_GE(dealt, first);
        if (!step.winnableOnly) {
            EXPECT_EQ(dealt, first);
        }
    }
}

}  // namespace
