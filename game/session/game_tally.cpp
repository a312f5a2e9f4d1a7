/*
 * Follows one game from dealt() through its first move to ended(), which turns it into a log entry
 * and queues its deal for the solver. The queue is worked off one search at a time while the
 * player is idle, and each answer goes back to the log and the listener. Saving can show a message
 * whose event loop calls in here again, so state is settled before tellIfNotSaved.
 */
#include "game/session/game_tally.h"

#include <algorithm>

#include "game/engine/options.h"
#include "game/files/game_log_file.h"
#include "game/files/messages.h"
#include "game/session/search_work.h"
#include "game/solver/numbered_deal.h"
#include "game/solver/quatro/numbered_deal.h"
#include "platform/message.h"

namespace game {

namespace {

std::string localTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

// Asks about the deal rebuilt from its number, not about the table as the game left it. A game
// without a kind is dealt by the quatro rules; otherwise level and score setting are part of the
// deal.
PositionQuestion DealQuestion(const LoggedGame& game) {
    if (!game.kind) return solver::quatro::NumberedDeal(game.deal).position();
    solver::NumberedDeal deal(game.kind->level, game.kind->score, game.deal);
    return QuestionOf(deal.table().state(), deal.settings());
}

GameTally::GameTally(const engine::Table& table, const engine::SettingsRecord& settings, StartupFolder folder,
                     Calendar calendar, platform::PostToWindowThread post, AwaitPause awaitPause, Clock clock)
    : table_(table),
      settings_(settings),
      folder_(folder),
      calendar_(std::move(calendar)),
      clock_(std::move(clock)),
      awaitPause_(std::move(awaitPause)),
      log_(std::move(folder)),
      judge_(std::move(post), platform::BackgroundWorker::Priority::Lowest) {
    // Starts the first wait, so awaitPause must be callable during construction.
    playerActive();
}

void GameTally::paused() {
    idle_ = true;
    if (!firstPauseCame_) {
        // Set before anything else, so that a pause arriving during the message below does not
        // repeat this block.
        firstPauseCame_ = true;
        for (const LoggedGame& game : games()) {
            if (game.winnable == Winnable::Pending) queueToJudge(game);
        }
        // Games an earlier run could not save.
        tellIfNotSaved(log_.saveWaiting());
    }
    judgeNext();
}

void GameTally::queueToJudge(const LoggedGame& game) {
    for (const LoggedGame& queued : toJudge_) {
        // Equal games share one search, since judged() gives the answer to every matching pending
        // entry. The game being searched is still at the front and is found here too.
        if (SameGame(queued, game)) return;
    }
    toJudge_.push_back(game);
}

void GameTally::playerActive() {
    idle_ = false;
    awaitPause_();
}

void GameTally::dealt() {
    const engine::GameState& state = table_.state();
    LoggedGame game;
    game.deal = state.DealNumber;
    game.kind = engine::isKlondike(settings_) ? GameKind(KlondikeRules{settings_.LevelSetting(), settings_.ScoreSetting()})
                                              : std::nullopt;
    // Replaces the game before without logging it: ended() has to come first if that one is to
    // count.
    current_ = game;
    started_.reset();
    playerActive();
}

void GameTally::resumed(std::optional<std::uint32_t> secondsPlayed) {
    dealt();
    // Set after dealt(), which clears it. A start moved back by 90 seconds makes secondsPlayed()
    // give 100 ten seconds from now.
    if (secondsPlayed) started_ = clock_() - std::chrono::seconds(*secondsPlayed);
}

std::optional<std::uint32_t> GameTally::secondsPlayed() const {
    if (!current_ || !started_) return std::nullopt;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(clock_() - *started_).count();
    return static_cast<std::uint32_t>(std::max<std::int64_t>(0, seconds));
}

void GameTally::moved() {
    playerActive();
    // Gestures that leave the history empty do not start the game. Undoing back to the deal later
    // does not stop it, as started_ stays set.
    if (current_ && !started_ && table_.history().size() > 0) started_ = clock_();
}

void GameTally::ended(bool won) {
    // A game without a first move leaves no entry, and a second call for the same game does
    // nothing.
    if (!current_ || !started_) return;
    LoggedGame game = *current_;
    const engine::GameState& state = table_.state();
    game.finished = localTime(calendar_());
    game.won = won;
    game.seconds = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(clock_() - *started_).count());
    game.score = game.kind ? state.Score : 0;
    game.undo = (state.HelpUsed & engine::HelpUndo) != 0;
    game.hint = (state.HelpUsed & engine::HelpHint) != 0;
    game.verdict = (state.HelpUsed & engine::HelpVerdict) != 0;
    game.winnable = Winnable::Pending;
    // Cleared before logging, so that a call to ended() from the message's event loop cannot log
    // the game twice.
    current_.reset();
    started_.reset();
    logGame(game);
}

void GameTally::logGame(const LoggedGame& game) {
    // Makes sure the log has been read once. Otherwise fileRead() would be false merely because
    // nobody had asked, and the first read would pass for a new one below.
    games();
    const bool wasRead = log_.fileRead();
    const bool saved = log_.add(game);
    if (game.winnable == Winnable::Pending) queueToJudge(game);
    playerActive();
    if (listener_ && !wasRead && log_.fileRead()) {
        // The save led to the file being read again, so the whole list may differ and not just its
        // end.
        listener_->logReadAnew();
    } else if (listener_) {
        listener_->gameLogged();
    }
    tellIfNotSaved(saved);
}

bool GameTally::reset() {
    if (!log_.reset()) return false;
    if (listener_) listener_->logReadAnew();
    return true;
}

void GameTally::tellIfNotSaved(bool saved) {
    // A game that may not write here said so at its start.
    if (saved || toldNotSaved_ || folder_.refusesSaves()) return;
    // Set before the message opens, since another failed save may arrive while it is shown.
    toldNotSaved_ = true;
    platform::showMessage(messages::statisticsNotSaved(folder_.existingDataFile(kGameLogFileName)),
                          messages::kSystemErrorCaption);
}

void GameTally::judgeNext() {
    // The running search goes on to the next game by itself, so a second request is not needed.
    if (judging_ || toJudge_.empty()) return;
    judging_ = true;
    // A finished game's deal may take its time; it waits for nothing.
    judge_.request(SearchWork(DealQuestion(toJudge_.front()), {.cpuSeconds = 30, .memoryBytes = std::size_t{64} << 20},
                              [this](const SearchAnswer& answer) {
                                  // Copied, because the pop destroys the entry while judged()
                                  // still needs it.
                                  const LoggedGame game = toJudge_.front();
                                  toJudge_.pop_front();
                                  // Cleared before judged(), which may show a message; a pause
                                  // during it can then start the next search.
                                  judging_ = false;
                                  // An undecided search is logged as Unknown, not left Pending, so
                                  // later runs do not search the deal again.
                                  judged(game, answer.verdict == solver::Verdict::Winnable      ? Winnable::Yes
                                               : answer.verdict == solver::Verdict::NotWinnable ? Winnable::No
                                                                                                : Winnable::Unknown);
                                  // If the player came back during the search, the rest of the
                                  // queue waits for the next pause.
                                  if (idle_) judgeNext();
                              }));
}

void GameTally::judged(const LoggedGame& game, Winnable winnable) {
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < games().size(); ++i) {
        // Collected before log_.judge, after which these entries are no longer pending and could
        // not be told apart.
        if (games()[i].winnable == Winnable::Pending && SameGame(games()[i], game)) changed.push_back(i);
    }
    const bool wasRead = log_.fileRead();
    const bool saved = log_.judge(game, winnable);
    if (listener_ && !wasRead && log_.fileRead()) {
        // The indices belong to the list before it was read anew, so they are not reported.
        listener_->logReadAnew();
    } else if (listener_) {
        for (const std::size_t index : changed) listener_->gameDecided(index);
    }
    tellIfNotSaved(saved);
}

}  // namespace game
