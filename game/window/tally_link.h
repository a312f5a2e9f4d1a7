#pragma once
// The tally's ties to the window: the wait for the player's pause, on the window's clock, and
// the log's changes as signals the statistics window follows.
#include <QObject>
#include <QTimer>
#include <chrono>

#include "game/session/game_tally.h"

namespace game {

class TallyLink : public QObject, private TallyListener {
    Q_OBJECT
public:
    // `pause`: how long the player stays idle before the searches start.
    TallyLink(const engine::Table& table, const engine::SettingsRecord& settings, StartupFolder folder,
              GameTally::Calendar calendar, std::chrono::milliseconds pause = std::chrono::seconds(5),
              GameTally::Clock clock = std::chrono::steady_clock::now);

    GameTally& tally() { return tally_; }

signals:
    // Any game of the tally's games may have changed, or the list is another.
    void gamesChanged();
    // One game was added at the end.
    void gameAdded();
    // Only the verdict of the game at `index` changed.
    void gameJudged(std::size_t index);

private:
    void logReadAnew() override { emit gamesChanged(); }
    void gameLogged() override { emit gameAdded(); }
    void gameDecided(std::size_t index) override { emit gameJudged(index); }

    QTimer pause_;
    GameTally tally_;
};

}  // namespace game
