#pragma once
// The card table: paints the piles from the game state by copying cells of the card sheet,
// and turns mouse presses, moves and releases into the rules' clicks and drops.
#include <QImage>
#include <QWidget>

#include "game/engine/table_events.h"
#include "game/window/card_sound.h"
#include "game/window/table_model.h"

namespace game {

class TableView : public QWidget {
    Q_OBJECT
public:
    TableView(TableModel& model, engine::TableEvents& events, CardSound& sound, QWidget* parent = nullptr);

    QRect slotRect(int column, int row) const;
    void invalidateSlot(int column, int row);
    void invalidateColumn(int column, int row);
    void showPick(int column, int row, int count);
    void hidePick();
    bool pickShown() const { return pickShown_; }
    bool dragging() const { return dragImageShown_; }
    void setTableColour(std::uint32_t packed);
    // Quatro: the free cells the card in hand may go to, lightened at once.
    void highlightFreeSlots();

signals:
    // A press, or the release that ends a drag, is over: the cards may have moved.
    void gestureFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintSlots(QPainter& painter, const QRect& dirty);
    void DrawSlot(QPainter& painter, const QRect& dirty, int cell, int column, int row);
    void paintFreeSlots(QPainter& painter);
    void paintPickFrame(QPainter& painter);
    QRect pickFrameRect() const;
    void startDrag();
    QRect dragImageRect() const;
    void moveDragImage(const QPoint& to);
    void finishDrag(const QRect& source);

    TableModel& model_;
    engine::TableEvents& events_;
    CardSound& sound_;
    bool pickShown_ = false;
    // The dragged cards as one picture, drawn over the table where the pointer last was
    // inside the window.
    QImage dragImage_;
    bool dragImageShown_ = false;
    QPoint dragImageCorner_;
};

}  // namespace game
