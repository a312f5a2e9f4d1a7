#include "game/window/game_tally.h"

#include <QMetaObject>
#include <QTimer>
#include <ctime>

#include "game/engine/options.h"
#include "game/files/game_log_file.h"
#include "game/solver/numbered_deal.h"
#include "game/window/search_thread.h"

namespace game {

namespace {

// A finished game's deal may take its time; it waits for nothing.
constexpr solver::Limits kJudgeLimits{.cpuSeconds = 30, .memoryBytes = std::size_t{64} << 20};

std::string localTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

LoggedLevel levelOf(engine::Level level) {
    switch (level) {
        case engine::Level::Easy: return LoggedLevel::Easy;
        case engine::Level::Medium: return LoggedLevel::Medium;
        case engine::Level::Hard: return LoggedLevel::Hard;
    }
    return LoggedLevel::Medium;
}

LoggedScoring scoringOf(engine::ScoreMode mode) {
    switch (mode) {
        case engine::ScoreMode::Normal: return LoggedScoring::Normal;
        case engine::ScoreMode::Vegas: return LoggedScoring::Vegas;
        case engine::ScoreMode::None: return LoggedScoring::Plain;
    }
    return LoggedScoring::Normal;
}

engine::Level engineLevel(LoggedLevel level) {
    return level == LoggedLevel::Easy   ? engine::Level::Easy
           : level == LoggedLevel::Hard ? engine::Level::Hard
                                        : engine::Level::Medium;
}

engine::ScoreMode engineScore(LoggedScoring scoring) {
    return scoring == LoggedScoring::Vegas   ? engine::ScoreMode::Vegas
           : scoring == LoggedScoring::Plain ? engine::ScoreMode::None
                                             : engine::ScoreMode::Normal;
}

bool sameGame(const LoggedGame& a, const LoggedGame& b) {
    return a.deal == b.deal && a.finished == b.finished && a.variant == b.variant && a.level == b.level &&
           a.scoring == b.scoring && a.won == b.won && a.seconds == b.seconds;
}

}  // namespace

PositionQuestion DealQuestion(const LoggedGame& game) {
    solver::NumberedDeal deal(engineLevel(game.level), engineScore(game.scoring), game.deal);
    return QuestionOf(deal.table().state(), deal.settings());
}

GameTally::GameTally(const engine::Table& table, const engine::SettingsRecord& settings, StartupFolder folder,
                     Calendar calendar, Clock clock, std::chrono::milliseconds pause)
    : table_(table),
      settings_(settings),
      folder_(std::move(folder)),
      calendar_(std::move(calendar)),
      clock_(std::move(clock)) {
    pause_.setSingleShot(true);
    pause_.setInterval(pause);
    connect(&pause_, &QTimer::timeout, this, [this] { judgeNext(); });
    // Games whose deal was not decided before the last quit are decided at the first pause:
    // nothing of this is read or started while the window opens.
    QTimer::singleShot(pause, this, [this] {
        for (const LoggedGame& game : games()) {
            if (game.winnable == Winnable::Pending) queueToJudge(game);
        }
        playerActive();
    });
}

void GameTally::queueToJudge(const LoggedGame& game) {
    for (const LoggedGame& queued : toJudge_) {
        if (sameGame(queued, game)) return;
    }
    toJudge_.push_back(game);
}

void GameTally::playerActive() {
    pause_.start();
}

const std::vector<LoggedGame>& GameTally::games() {
    if (!games_) games_ = LoadGameLog(folder_);
    return *games_;
}

GameTally::~GameTally() = default;

void GameTally::dealt() {
    const engine::GameState& state = table_.state();
    LoggedGame game;
    game.deal = state.DealNumber;
    if (engine::isKlondike(settings_)) {
        game.level = levelOf(settings_.LevelSetting());
        game.scoring = scoringOf(settings_.ScoreSetting());
    } else {
        game.variant = LoggedVariant::Quatro;
    }
    current_ = game;
    started_.reset();
    playerActive();
}

void GameTally::moved() {
    playerActive();
    if (current_ && !started_ && table_.history().size() > 0) started_ = clock_();
}

void GameTally::ended(bool won) {
    if (!current_ || !started_) return;
    LoggedGame game = *current_;
    const engine::GameState& state = table_.state();
    game.finished = localTime(calendar_());
    game.won = won;
    game.seconds = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(clock_() - *started_).count());
    game.score = game.variant == LoggedVariant::Klondike ? state.Score : 0;
    game.undo = (state.HelpUsed & engine::HelpUndo) != 0;
    game.hint = (state.HelpUsed & engine::HelpHint) != 0;
    game.verdict = (state.HelpUsed & engine::HelpVerdict) != 0;
    // Quatro is not decided cheaply by any search: its deals stay unknown.
    game.winnable = game.variant == LoggedVariant::Quatro ? Winnable::Unknown : Winnable::Pending;
    current_.reset();
    started_.reset();
    logGame(game);
}

void GameTally::logGame(const LoggedGame& game) {
    if (auto saved = ChangeGameLog(folder_, [&game](std::vector<LoggedGame>& games) { games.push_back(game); })) {
        games_ = std::move(*saved);
    } else {
        games();
        games_->push_back(game);
    }
    emit gamesChanged();
    if (game.winnable == Winnable::Pending) queueToJudge(game);
    playerActive();
}

bool GameTally::reset() {
    auto saved = ChangeGameLog(folder_, [](std::vector<LoggedGame>& games) { games.clear(); });
    if (!saved) return false;
    games_ = std::vector<LoggedGame>();
    emit gamesChanged();
    return true;
}

void GameTally::judgeNext() {
    if (judging_ || toJudge_.empty()) return;
    if (!judge_) {
        judge_ = std::make_unique<SearchThread>(
            kJudgeLimits, [this](const PositionQuestion&, const solver::Answer& answer, bool stopped) {
                const Winnable winnable = stopped                                          ? Winnable::Pending
                                          : answer.verdict == solver::Verdict::Winnable    ? Winnable::Yes
                                          : answer.verdict == solver::Verdict::NotWinnable ? Winnable::No
                                                                                           : Winnable::Unknown;
                QMetaObject::invokeMethod(this, [this, winnable] {
                    const LoggedGame game = toJudge_.front();
                    toJudge_.pop_front();
                    judging_ = false;
                    judged(game, winnable);
                    if (!pause_.isActive()) judgeNext();
                });
            });
    }
    judging_ = true;
    judge_->start(DealQuestion(toJudge_.front()));
}

void GameTally::judged(const LoggedGame& game, Winnable winnable) {
    if (winnable == Winnable::Pending) return;
    const auto saved = ChangeGameLog(folder_, [&](std::vector<LoggedGame>& games) {
        for (LoggedGame& logged : games) {
            if (sameGame(logged, game) && logged.winnable == Winnable::Pending) logged.winnable = winnable;
        }
    });
    if (saved) games_ = *saved;
    emit gamesChanged();
}

}  // namespace game
