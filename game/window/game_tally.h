#pragma once
// The games as the statistics count them. A game counts from its first move and ends won,
// or lost by a new deal, Restart, another variant or quitting. Each finished game goes to
// the log in the player's folder at once; when it cannot, the player hears so once a run,
// and the game is saved with a later save. Once the player has paused for a few seconds, the
// solver decides its deal on a thread of its own at the lowest priority, and the log learns
// whether the deal was winnable: a search's memory and time are never taken during play.
#include <QObject>
#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/engine/table.h"
#include "game/files/game_log.h"
#include "game/files/statistics_log.h"
#include "game/files/startup_folder.h"
#include "game/window/position_question.h"

namespace game {

class SearchThread;

class GameTally : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Calendar = std::function<std::time_t()>;

    // `pause`: how long the player stays idle before a search starts.
    GameTally(const engine::Table& table, const engine::SettingsRecord& settings, StartupFolder folder,
              Calendar calendar, Clock clock = std::chrono::steady_clock::now,
              std::chrono::milliseconds pause = std::chrono::seconds(5));
    ~GameTally() override;

    // A new game lies on the table.
    void dealt();
    // Said after every gesture and command: a move starts the game.
    void moved();
    // The game on the table ends: won, or lost when it was played at all.
    void ended(bool won);

    // The log as last read or written; read at the first question.
    const std::vector<LoggedGame>& games() { return log_.games(); }
    // Empties the log; false when it could not be saved.
    bool reset();

signals:
    // Any game of games() may have changed, or the list is another (read anew, reset).
    void gamesChanged();
    // One game was added at the end of games().
    void gameAdded();
    // The verdict of games()[index] changed; nothing else did.
    void gameJudged(std::size_t index);

private:
    void logGame(const LoggedGame& game);
    void queueToJudge(const LoggedGame& game);
    void judgeNext();
    // Any gesture or deal: the searches wait for the next pause.
    void playerActive();
    void judged(const LoggedGame& game, Winnable winnable);
    // Said once a run, after the state and the signals are settled: the message's event loop
    // may run any of this again.
    void tellIfNotSaved(bool saved);

    const engine::Table& table_;
    const engine::SettingsRecord& settings_;
    const StartupFolder folder_;
    const Calendar calendar_;
    const Clock clock_;
    StatisticsLog log_;
    bool toldNotSaved_ = false;
    std::optional<LoggedGame> current_;
    std::optional<std::chrono::steady_clock::time_point> started_;
    // Finished Klondike games whose deal is still to be decided, the first one being decided.
    std::deque<LoggedGame> toJudge_;
    bool judging_ = false;
    QTimer pause_;
    // Made at the first game to decide, so a session without one starts no thread.
    std::unique_ptr<SearchThread> judge_;
};

// The deal of a logged Klondike game, as the solver asks about it.
PositionQuestion DealQuestion(const LoggedGame& game);

}  // namespace game
