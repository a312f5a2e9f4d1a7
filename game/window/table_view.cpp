#include "game/window/table_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "cardset/cardset.h"
#include "game/engine/cards.h"
#include "game/engine/geometry.h"
#include "game/engine/options.h"
#include "game/engine/quatro.h"

namespace game {
namespace {

constexpr int kCardWidth = engine::kCardWidth;
constexpr int kCardHeight = engine::kCardHeight;
using cardset::faceCell;
using cardset::kCardBackCell;
using cardset::kEmptyPileCell;
using cardset::kFirstFoundationMarkCell;

int sheetCellOf(const engine::SlotPicture& picture) {
    switch (picture.shows) {
        case engine::SlotShows::Face: return faceCell(picture.card);
        case engine::SlotShows::Back: return kCardBackCell;
        case engine::SlotShows::EmptyPile: return kEmptyPileCell;
        case engine::SlotShows::FoundationMark: return kFirstFoundationMarkCell + picture.foundation;
    }
    return kEmptyPileCell;
}

}  // namespace

TableView::TableView(TableModel& model, engine::TableEvents& events, CardSound& sound, QWidget* parent)
    : QWidget(parent), model_(model), events_(events), sound_(sound) {
    setObjectName("Table");
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QRect TableView::slotRect(int column, int row) const {
    const engine::GameState& state = model_.table.state();
    return QRect(engine::SlotX(state, column), engine::SlotY(state, row), kCardWidth, kCardHeight);
}

void TableView::invalidateSlot(int column, int row) {
    update(slotRect(column, row));
}

// Down to the bottom of the longest pile, row 18.
void TableView::invalidateColumn(int column, int row) {
    const QRect top = slotRect(column, row);
    const int bottom = engine::SlotY(model_.table.state(), engine::kPileCells - 1) + kCardHeight;
    update(QRect(top.left(), top.top(), kCardWidth, bottom - top.top()));
}

void TableView::setTableColour(std::uint32_t packed) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colourOfPacked(packed));
    setPalette(colours);
    update();
}

void TableView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    if (model_.pictures.sheetLoaded()) paintSlots(painter, dirty);
    paintFreeSlots(painter);
    // The pick stays framed on every repaint while it is pending, not only when it was made.
    if (pickShown_) paintPickFrame(painter);
    if (dragImageShown_) painter.drawImage(dragImageCorner_, dragImage_);
}

void TableView::paintSlots(QPainter& painter, const QRect& dirty) {
    for (const engine::SlotPicture& picture : model_.table.slotPictures()) {
        DrawSlot(painter, dirty, sheetCellOf(picture), picture.slot.column, picture.slot.row);
    }
}

void TableView::DrawSlot(QPainter& painter, const QRect& dirty, int cell, int column, int row) {
    const QRect target = slotRect(column, row);
    if (!target.intersects(dirty)) return;
    if (cell == kEmptyPileCell && !setColoursActive(model_.settings, model_.pictures.colours())) {
        // The card back's outer ring around a fill a shade lighter than the cloth.
        painter.drawImage(target.topLeft(), model_.pictures.emptyPile());
        const QColor fill = colourOfPacked(model_.settings.TableColour() + kEmptyPileLightening);
        painter.fillRect(target.adjusted(1, 2, -1, -2), fill);
        painter.fillRect(target.adjusted(2, 1, -2, -1), fill);
        return;
    }
    painter.drawImage(target.topLeft(), model_.pictures.sheet(), CardPictures::cellRect(cell));
}

void TableView::paintFreeSlots(QPainter& painter) {
    const CardSetColours& set = model_.pictures.colours();
    const std::uint32_t base = setColoursActive(model_.settings, set) ? set.tableColour : model_.settings.TableColour();
    const QColor fill = colourOfPacked(base + kFreeSlotLightening);
    for (const engine::TableSlot& slot : model_.table.freeSlots()) {
        painter.fillRect(slotRect(slot.column, slot.row).adjusted(1, 1, -1, -1), fill);
    }
}

void TableView::highlightFreeSlots() {
    for (int grid = 0; grid < engine::kQuatroGridSize; ++grid) {
        for (int row = 0; row < engine::kQuatroGridSize; ++row) invalidateSlot(grid + engine::kGridFirstColumn, row);
    }
}

QRect TableView::pickFrameRect() const {
    const auto& frame = model_.table.pickFrame();
    const QRect first = slotRect(frame.column, frame.row);
    const int bottom = engine::isKlondike(model_.settings)
                           ? first.top() + (frame.count - 1) * model_.table.state().RowStep + kCardHeight + 1
                           : first.top() + kCardHeight + 1;
    return QRect(QPoint(first.left() - 1, first.top() - 1), QPoint(first.left() + kCardWidth + 1, bottom));
}

void TableView::paintPickFrame(QPainter& painter) {
    QPen pen(colourOfPacked(pickColour(model_.settings, model_.pictures.colours())), 2, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRect frame = pickFrameRect();
    painter.drawPolygon(QPolygon({frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft()}));
}

void TableView::showPick(int, int, int) {
    pickShown_ = true;
    update(pickFrameRect().adjusted(-2, -2, 2, 2));
}

// Only the four sides of the frame repaint, each two pixels beyond the line.
void TableView::hidePick() {
    if (!pickShown_) return;
    pickShown_ = false;
    const QRect frame = pickFrameRect();
    update(QRect(frame.left() - 2, frame.top() - 2, frame.width() + 4, 5));
    update(QRect(frame.left() - 2, frame.bottom() - 2, frame.width() + 4, 5));
    update(QRect(frame.left() - 2, frame.top() - 2, 5, frame.height() + 4));
    update(QRect(frame.right() - 2, frame.top() - 2, 5, frame.height() + 4));
}

void TableView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const auto& settings = model_.settings;
    if (event->button() == Qt::RightButton) {
        if (engine::isKlondike(settings) && engine::dragAndDropInput(settings)) return;
        if (!model_.CardSetLoaded) {
            events_.cardSound();
            return;
        }
        model_.table.RightButtonPress(at.x(), at.y());
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    if (!model_.CardSetLoaded) {
        events_.cardSound();
        return;
    }
    model_.table.LeftButtonPress(at.x(), at.y());
    if (model_.table.dragging()) startDrag();
    emit gestureFinished();
}

// The picked cards as the table showed them, drawn from the cells they were lifted out of.
void TableView::startDrag() {
    const auto& frame = model_.table.pickFrame();
    const int rowStep = model_.table.state().RowStep;
    const int height = (frame.count - 1) * rowStep + kCardHeight;
    dragImage_ = QImage(kCardWidth, height, QImage::Format_RGB32);
    dragImage_.fill(palette().color(QPalette::Window));
    QPainter painter(&dragImage_);
    int top = 0;
    for (const engine::CardCode code : model_.table.liftedCards()) {
        painter.drawImage(QPoint(0, top), model_.pictures.sheet(), CardPictures::cellRect(faceCell(code)));
        top += rowStep;
    }
    dragImageCorner_ = slotRect(frame.column, frame.row).topLeft();
    dragImageShown_ = true;
    update(dragImageRect());
}

QRect TableView::dragImageRect() const {
    return QRect(dragImageCorner_, dragImage_.size());
}

// Only where the picture was and now is repaints, never the whole table. One rectangle
// around both paints faster than their exact union, whose ragged outline every copy would
// have to be clipped to.
void TableView::moveDragImage(const QPoint& to) {
    if (to == dragImageCorner_) return;
    const QRect before = dragImageRect();
    dragImageCorner_ = to;
    const QRect after = dragImageRect();
    if (before.intersects(after)) {
        update(before.united(after));
    } else {
        update(before);
        update(after);
    }
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragImageShown_ || !model_.table.dragging()) return;
    const QPoint at = event->position().toPoint();
    // Outside the window the picture stays where the pointer left; it follows again on return.
    if (rect().adjusted(1, 1, -1, -1).contains(at) && (event->buttons() & Qt::LeftButton)) {
        const engine::Point grab = model_.table.grabOffset();
        moveDragImage(at - QPoint(grab.x, grab.y));
    }
    model_.table.MouseMove(at.x(), at.y());
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (engine::isKlondike(model_.settings) && engine::dragAndDropInput(model_.settings) && model_.CardSetLoaded) {
        const QRect source = slotRect(model_.table.pickFrame().column, model_.table.pickFrame().row);
        const QRect image = dragImageRect();
        const QPoint at = event->position().toPoint();
        if (model_.table.LeftButtonRelease(at.x(), at.y())) {
            finishDrag(QRect(source.topLeft(), image.size()));
            emit gestureFinished();
        }
    }
    sound_.buttonReleased();
}

void TableView::finishDrag(const QRect& source) {
    update(dragImageRect());
    update(source);
    dragImageShown_ = false;
}

}  // namespace game
