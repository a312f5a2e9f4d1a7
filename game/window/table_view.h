#pragma once
// The card table: sends mouse presses, moves and releases to the engine's Table, and paints
// what it is told to, from the Table's pictures, by copying cells of the card sheet.
#include <QImage>
#include <QWidget>
#include <optional>

#include "game/engine/table_surface.h"
#include "game/session/table_keys.h"
#include "game/window/game_on_screen.h"

namespace game {

class TableView : public QWidget, public engine::TableSurface {
    Q_OBJECT
public:
    TableView(GameOnScreen& model, QWidget* parent = nullptr);

    QRect slotRect(int column, int row) const;
    // The widget's pixels per table unit chosen at start-up, 1 unless the table is drawn
    // smaller or larger, and the screen's device pixels per widget pixel.
    void setZoom(double zoom, double devicePixelRatio);
    double zoom() const { return zoom_; }
    // Options > Fit table to window: the table grows with the widget, keeping its
    // proportions; it never shrinks below the start-up zoom.
    void setFitToWindow(bool fit);
    bool fitsToWindow() const { return fitToWindow_; }
    bool pickShown() const { return pickFrame_.has_value(); }
    // A hint's frame, drawn as the pick's is; the engine's pick knows nothing of it.
    void showHintFrame(const engine::PixelRect& frame);
    void hideHintFrame();
    const std::optional<QRect>& hintFrame() const { return hintFrame_; }
    bool dragging() const { return dragImageShown_; }
    void setTableColour(std::uint32_t packed);
    // The keyboard's place, and whether its mark is shown: from the first arrow key to the next
    // mouse press, so that a mouse player sees the table as it always was.
    engine::TableSlot keyboardSlot() const;
    bool keyboardMarkShown() const { return model_.keys.markShown(); }
    void hideKeyboardMark();
    bool klondikeShown() const;
    // While its mark is shown, the keyboard follows a hint to the card it names.
    void keyboardFollows(engine::TableSlot slot);
    const engine::GameState& tableState() const { return model_.table.state(); }
    // A slot as the widget shows it, in widget pixels.
    QRect shownSlotRect(int column, int row) const { return shown(slotRect(column, row)); }

signals:
    // The keyboard's place moved, or its mark appeared.
    void keyboardFocusMoved();
    // Cards or the pick changed; sent once after a burst of changes.
    void cardsChanged();

public:
    // engine::TableSurface
    void invalidateSlot(int column, int row) override;
    void invalidateColumn(int column, int row) override;
    void invalidateAll() override;
    void updateWindow() override;
    void cardSound() override;
    void showPick(const engine::PickFrame& pick, const engine::PixelRect& frame) override;
    void hidePick() override;
    // Quatro: the free cells the card in hand may go to, lightened at once.
    void highlightFreeSlots() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab turns the stock instead of leaving the table.
    bool focusNextPrevChild(bool next) override;

private:
    void paintSlots(QPainter& painter, const QRect& dirty);
    void DrawSlot(QPainter& painter, const QRect& dirty, int cell, int column, int row);
    void paintFreeSlots(QPainter& painter);
    void paintFrame(QPainter& painter, const QRect& frame);
    void paintHintFrame(QPainter& painter, const QRect& frame);
    void paintKeyboardMark(QPainter& painter);
    // The Qt keys the table plays.
    static std::optional<TableKey> tableKeyOf(int key);
    bool playKey(int key);
    QRect keyboardMarkRect() const;
    void updateKeyboardMark();
    void scheduleCardsChangedNotice();
    void unframe(const QRect& frame);
    void startDrag(const engine::Lift& lift);
    QRect dragImageRect() const;
    void moveDragImage(const QPoint& to);
    void finishDrag();
    // Table units to the widget pixels that show them, and back.
    QRect shown(const QRect& table) const;
    QPoint tableAt(const QPointF& widgetPoint) const;
    void updateTable(const QRect& table);
    void applyZoom(double zoom, double left);
    bool drawnOneToOne() const;

    GameOnScreen& model_;
    double zoom_ = 1.0;
    // Widget pixels left of the table when it is fitted to the widget.
    double left_ = 0;
    double startZoom_ = 1.0;
    double devicePixelRatio_ = 1.0;
    bool fitToWindow_ = false;
    // The frame of the pick while it is pending.
    std::optional<QRect> pickFrame_;
    std::optional<QRect> hintFrame_;
    // The dragged cards as one picture, drawn over the table where the pointer last was
    // inside the window, and where they were lifted from.
    QImage dragImage_;
    bool dragImageShown_ = false;
    QPoint dragImageCorner_;
    QRect liftedFrom_;
    QPoint grab_;
    // Table units of the mark as last painted, to clear it wherever it went.
    QRect markPainted_;
    bool cardsChangePending_ = false;
};

}  // namespace game
