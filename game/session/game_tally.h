#pragma once
// The games as the statistics count them. A game counts from its first move and ends won,
// or lost by a new deal, Restart, another variant or quitting. Each finished game goes to
// the log in the player's folder at once; when it cannot, the player hears so once a run,
// and the game is saved with a later save. Once the player has paused, the solver decides
// the deal of each finished game in the background at the lowest priority, and the
// log learns whether it was winnable: a search's memory and time are never taken during play.
#include <chrono>
#include <cstddef>
#include <ctime>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "game/engine/table.h"
#include "game/files/game_log.h"
#include "game/files/startup_folder.h"
#include "game/files/statistics_log.h"
#include "game/session/position_question.h"
#include "platform/background_worker.h"

namespace game {

// What the statistics window hears of the log.
class TallyListener {
public:
    // Any game of games() may have changed, or the list is another (read anew, reset).
    virtual void logReadAnew() = 0;
    // One game was added at the end of games().
    virtual void gameLogged() = 0;
    // The verdict of games()[index] changed; nothing else did.
    virtual void gameDecided(std::size_t index) = 0;

protected:
    ~TallyListener() = default;
};

class GameTally {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Calendar = std::function<std::time_t()>;
    // Starts the wait for the player's next pause anew; at its end the window calls paused().
    using AwaitPause = std::function<void()>;

    GameTally(const engine::Table& table, const engine::SettingsRecord& settings, StartupFolder folder,
              Calendar calendar, platform::PostToWindowThread post, AwaitPause awaitPause,
              Clock clock = std::chrono::steady_clock::now);

    void listen(TallyListener* listener) { listener_ = listener; }

    // A new game lies on the table.
    void dealt();
    // A saved game lies on the table instead, played that many seconds when it was played.
    void resumed(std::optional<std::uint32_t> secondsPlayed);
    // How long the game on the table has been played, none before its first move.
    std::optional<std::uint32_t> secondsPlayed() const;
    // Said after every gesture and command: a move starts the game.
    void moved();
    // The game on the table ends: won, or lost when it was played at all.
    void ended(bool won);
    // The player has been idle since the wait began: the deals still to decide are searched.
    void paused();

    // The log as last read or written; read at the first question.
    const std::vector<LoggedGame>& games() { return log_.games(); }
    // Empties the log; false when it could not be saved.
    bool reset();

private:
    void logGame(const LoggedGame& game);
    void queueToJudge(const LoggedGame& game);
    void judgeNext();
    // Any gesture or deal: the searches wait for the next pause.
    void playerActive();
    void judged(const LoggedGame& game, Winnable winnable);
    // Said once a run, after the state and the listener are settled: the message's event loop
    // may run any of this again.
    void tellIfNotSaved(bool saved);

    const engine::Table& table_;
    const engine::SettingsRecord& settings_;
    const StartupFolder folder_;
    const Calendar calendar_;
    const Clock clock_;
    const AwaitPause awaitPause_;
    StatisticsLog log_;
    bool toldNotSaved_ = false;
    TallyListener* listener_ = nullptr;
    std::optional<LoggedGame> current_;
    std::optional<std::chrono::steady_clock::time_point> started_;
    // Finished games whose deal is still to be decided, the first one being decided.
    std::deque<LoggedGame> toJudge_;
    bool judging_ = false;
    bool idle_ = false;
    // The log's pending games from earlier runs join the queue at the first pause, so that
    // nothing of this is read while the window opens.
    bool firstPauseCame_ = false;
    // Last: its thread reports to the members above until it is gone.
    platform::BackgroundWorker judge_;
};

// The deal of a logged game, as the solver asks about it.
PositionQuestion DealQuestion(const LoggedGame& game);

}  // namespace game
