#pragma once
// The tally's log changes as signals the statistics window follows.
#include <QObject>

#include "game/session/game_tally.h"

namespace game {

class TallyLink : public QObject, private TallyListener {
    Q_OBJECT
public:
    explicit TallyLink(GameTally& tally);
    ~TallyLink() override;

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

    GameTally& tally_;
};

}  // namespace game
