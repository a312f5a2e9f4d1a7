/*
 * Follows one game at a time: dealt() describes it in current_, moved() starts its clock at the
 * first move, and ended() completes the record and logs it. Klondike games also join toJudge_,
 * whose front is searched once pause_ has run out undisturbed. The search's answer is posted back
 * to this object's thread, where the game leaves the queue, the log takes the verdict and the
 * signals go out.
 */
#include "game/window/game_tally.h"

#include <QMetaObject>
#include <QTimer>
#include <ctime>

#include "game/engine/options.h"
#include "game/files/game_log_file.h"
#include "game/files/messages.h"
#include "platform/message.h"
#include "game/solver/numbered_deal.h"
#include "game/window/search_thread.h"

namespace game {

namespace {

// A finished game's deal may take its time; it waits for nothing.
constexpr solver::Limits kJudgeLimits{.cpuSeconds = 30, .memoryBytes = std::size_t{64} << 20};

std::string localTime(std::time_t when) {
    // localtime_r fills this struct of our own instead of a buffer shared between threads. The 19
    // characters of the format and the closing null fit in the 32 below.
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
    // Reached only by a value that names none of the three levels; engineLevel falls back to
    // Medium too.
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

}  // namespace

// Deals the game anew from its number, level and scoring, since the log keeps no cards.
PositionQuestion DealQuestion(const LoggedGame& game) {
    solver::NumberedDeal deal(engineLevel(game.level), engineScore(game.scoring), game.deal);
    return QuestionOf(deal.table().state(), deal.settings());
}

// Members are initialised in the order of their declaration, so folder_ copies `folder` before
// log_ moves it away.
GameTally::GameTally(const engine::Table& table, const engine::SettingsRecord& settings, StartupFolder folder,
                     Calendar calendar, Clock clock, std::chrono::milliseconds pause)
    : table_(table),
      settings_(settings),
      folder_(folder),
      calendar_(std::move(calendar)),
      clock_(std::move(clock)),
      log_(std::move(folder)) {
    pause_.setSingleShot(true);
    pause_.setInterval(pause);
    connect(&pause_, &QTimer::timeout, this, [this] { judgeNext(); });
    // Games whose deal was not decided before the last quit are decided at the first pause:
    // nothing of this is read or started while the window opens.
    QTimer::singleShot(pause, this, [this] {
        for (const LoggedGame& game : games()) {
            if (game.winnable == Winnable::Pending) queueToJudge(game);
        }
        // The searches wait one more pause: at the default 5 seconds the log is read after 5, and
        // a game left from an earlier run is searched after 10 at the earliest.
        playerActive();
        // Games an earlier run could not save.
        tellIfNotSaved(log_.saveWaiting());
    });
}

// A game finished before the first pause is queued by logGame and then met again as Pending in the
// log; this keeps it from being searched twice. The game being searched is still at the front, so
// it counts as queued.
void GameTally::queueToJudge(const LoggedGame& game) {
    for (const LoggedGame& queued : toJudge_) {
        if (SameGame(queued, game)) return;
    }
    toJudge_.push_back(game);
}

void GameTally::playerActive() {
    // Starting a running timer begins its interval anew, so only an unbroken pause lets it run
    // out.
    pause_.start();
}

// Defined here because the header only declares SearchThread, and unique_ptr needs the whole type
// to delete it. judge_ is declared last and so goes first, before the queue and the log.
GameTally::~GameTally() = default;

// Overwrites current_ without logging it, so a game in play must be given to ended() first.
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
    // Gestures that leave the history empty do not start the clock, and undoing back to an empty
    // history does not stop it.
    if (current_ && !started_ && table_.history().size() > 0) started_ = clock_();
}

void GameTally::ended(bool won) {
    // A deal nobody played is not a loss, and a game already logged is not counted again by the
    // new deal that follows it.
    if (!current_ || !started_) return;
    LoggedGame game = *current_;
    const engine::GameState& state = table_.state();
    game.finished = localTime(calendar_());
    game.won = won;
    // Whole seconds, cut off rather than rounded: 59.9 becomes 59.
    game.seconds = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(clock_() - *started_).count());
    game.score = game.variant == LoggedVariant::Klondike ? state.Score : 0;
    game.undo = (state.HelpUsed & engine::HelpUndo) != 0;
    game.hint = (state.HelpUsed & engine::HelpHint) != 0;
    game.verdict = (state.HelpUsed & engine::HelpVerdict) != 0;
    // Quatro is not decided cheaply by any search: its deals stay unknown.
    game.winnable = game.variant == LoggedVariant::Quatro ? Winnable::Unknown : Winnable::Pending;
    // Cleared before logging, because a message shown there runs the event loop and may lead back
    // here.
    current_.reset();
    started_.reset();
    logGame(game);
}

void GameTally::logGame(const LoggedGame& game) {
    games();
    const bool wasRead = log_.fileRead();
    const bool saved = log_.add(game);
    if (game.winnable == Winnable::Pending) queueToJudge(game);
    playerActive();
    // The file could not be read before but was read while adding, so the whole list may be
    // another and "one added at the end" would not describe it.
    if (!wasRead && log_.fileRead()) {
        emit gamesChanged();
    } else {
        emit gameAdded();
    }
    tellIfNotSaved(saved);
}

bool GameTally::reset() {
    if (!log_.reset()) return false;
    emit gamesChanged();
    return true;
}

void GameTally::tellIfNotSaved(bool saved) {
    // A game that may not write here said so at its start.
    if (saved || toldNotSaved_ || folder_.refusesSaves()) return;
    // Set before the message, whose event loop may bring another failed save here.
    toldNotSaved_ = true;
    platform::showMessage(messages::statisticsNotSaved(folder_.existingDataFile(kGameLogFileName)),
                          messages::kSystemErrorCaption);
}

void GameTally::judgeNext() {
    if (judging_ || toJudge_.empty()) return;
    if (!judge_) {
        judge_ = std::make_unique<SearchThread>(
            kJudgeLimits, [this](const PositionQuestion&, const solver::Answer& answer, bool stopped) {
                // A stopped search proves nothing: the game leaves this run's queue but stays
                // Pending in the log, so a later run queues it again.
                const Winnable winnable = stopped                                          ? Winnable::Pending
                                          : answer.verdict == solver::Verdict::Winnable    ? Winnable::Yes
                                          : answer.verdict == solver::Verdict::NotWinnable ? Winnable::No
                                                                                           : Winnable::Unknown;
                // Everything that touches the queue, the log and the signals happens inside this
                // call, on this object's thread.
                QMetaObject::invokeMethod(this, [this, winnable] {
                    const LoggedGame game = toJudge_.front();
                    toJudge_.pop_front();
                    judging_ = false;
                    judged(game, winnable);
                    // In a lasting pause the queue is worked off game after game. If the player
                    // has been active meanwhile, pause_ is running and its timeout goes on
                    // instead.
                    if (!pause_.isActive()) judgeNext();
                });
            });
    }
    judging_ = true;
    judge_->start(DealQuestion(toJudge_.front()));
}

void GameTally::judged(const LoggedGame& game, Winnable winnable) {
    if (winnable == Winnable::Pending) return;
    // Collected before log_.judge(), after which these games are no longer Pending. Several
    // entries can match, as the same deal may have been logged more than once.
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < games().size(); ++i) {
        if (games()[i].winnable == Winnable::Pending && SameGame(games()[i], game)) changed.push_back(i);
    }
    const bool wasRead = log_.fileRead();
    const bool saved = log_.judge(game, winnable);
    if (!wasRead && log_.fileRead()) {
        emit gamesChanged();
    } else {
        for (const std::size_t index : changed) emit gameJudged(index);
    }
    tellIfNotSaved(saved);
}

}  // namespace game
