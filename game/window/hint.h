#pragma once
// Game > Hint: the first move of a winning line, shown by frames only, the card or run to
// move (or the stock, or the card to turn) and then where it goes; or, when the position
// cannot be won, how many Undos lead back to one that can.
#include <QObject>
#include <QTimer>
#include <optional>
#include <vector>

#include "game/engine/geometry.h"
#include "game/engine/settings_record.h"
#include "game/engine/table.h"
#include "game/solver/move.h"
#include "game/window/position_question.h"
#include "game/window/winnable_search.h"

namespace game {

class TableView;

class Hint : public QObject {
    Q_OBJECT
public:
    // Each frame of a hint stays this long.
    static constexpr int kFrameMilliseconds = 1000;

    Hint(const engine::Table& table, const engine::SettingsRecord& settings, TableView& view,
         const WinnableSearch& search);

    // Answered now when the answer is known, else when it comes, if the position is the same.
    void ask(const PositionQuestion& current);
    // The positions whose answers the hint waits for, most wanted first.
    std::vector<PositionQuestion> wanted() const;
    // After every answer of the search.
    void answer();
    // A hint of another position is no longer wanted, and no frame stays.
    void positionChanged(const std::optional<PositionQuestion>& current);

    // The move whose frames are on the table now.
    const std::optional<solver::Move>& shownMove() const { return shownMove_; }

protected:
    // The next press or key takes the frames away.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMove(const solver::Move& move);
    void showNextFrame();
    void hideFrames();
    // Through the earlier positions, newest first, to the first one that is not lost.
    void lookBack();
    void tell(const std::string& text);

    const engine::Table& table_;
    const engine::SettingsRecord& settings_;
    TableView& view_;
    const WinnableSearch& search_;
    std::optional<PositionQuestion> asked_;
    // The positions Undo leads back to, nearest first; filled once the asked one is lost.
    std::vector<PositionQuestion> earlier_;
    std::optional<solver::Move> shownMove_;
    std::vector<engine::PixelRect> frames_;
    std::size_t nextFrame_ = 0;
    QTimer frameTimer_;
};

}  // namespace game
