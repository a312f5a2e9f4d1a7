#pragma once
// A hint on the table: the card or run to move (or the stock, or the card to turn) framed,
// then where it goes, in turn; in Quatro the card in hand and its cell, or the cards that
// leave, with the move in words, until the next press or key.
#include <QObject>
#include <QTimer>
#include <optional>
#include <vector>

#include "game/engine/geometry.h"
#include "game/engine/table.h"
#include "game/session/position_question.h"

namespace game {

class TableView;

class Hint : public QObject {
    Q_OBJECT
public:
    // Each frame of a hint stays this long before the other shows.
    static constexpr int kFrameMilliseconds = 1000;

    Hint(const engine::Table& table, TableView& view);

    void showMove(const HelpMove& move);
    void hideFrames();
    // The move whose frames are on the table now.
    const std::optional<HelpMove>& shownMove() const { return shownMove_; }

signals:
    // The move in words while it shows; empty once it is gone.
    void wordsChanged(const QString& words);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNextFrame();

    const engine::Table& table_;
    TableView& view_;
    std::optional<HelpMove> shownMove_;
    std::vector<engine::PixelRect> frames_;
    std::size_t nextFrame_ = 0;
    QTimer frameTimer_;
};

}  // namespace game
