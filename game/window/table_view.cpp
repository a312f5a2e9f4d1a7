#include "game/window/table_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <optional>

#include "cardset/cardset.h"
#include "game/engine/cards.h"
#include "game/engine/geometry.h"
#include "game/engine/input.h"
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

// The sheet cell a pile cell shows: a face, the back, or none for an empty cell.
std::optional<int> cellOfCode(engine::CardCode code) {
    if (engine::isFaceUp(code)) return faceCell(code);
    if (engine::isFaceDown(code)) return kCardBackCell;
    return std::nullopt;
}

}  // namespace

TableView::TableView(TableModel& model, engine::TableEvents& events, CardSound& sound, QWidget* parent)
    : QWidget(parent), model_(model), events_(events), sound_(sound) {
    setObjectName("Table");
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QRect TableView::slotRect(int column, int row) const {
    return QRect(engine::SlotX(model_.state, column), engine::SlotY(model_.state, row), kCardWidth, kCardHeight);
}

void TableView::invalidateSlot(int column, int row) {
    update(slotRect(column, row));
}

// Down to the bottom of the longest pile, row 18.
void TableView::invalidateColumn(int column, int row) {
    const QRect top = slotRect(column, row);
    const int bottom = engine::SlotY(model_.state, engine::kPileCells - 1) + kCardHeight;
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
    if (engine::isKlondike(model_.settings)) {
        if (model_.pictures.sheetLoaded()) paintKlondike(painter, dirty);
    } else {
        if (model_.pictures.sheetLoaded()) paintQuatro(painter, dirty);
        paintFreeSlots(painter);
    }
    // The pick stays framed on every repaint while it is pending, not only when it was made.
    if (pickShown_) paintPickFrame(painter);
    if (dragImageShown_) painter.drawImage(dragImageCorner_, dragImage_);
}

void TableView::paintKlondike(QPainter& painter, const QRect& dirty) {
    const auto& state = model_.state;
    for (int row = 0; row < engine::kPileCells; ++row) {
        for (int column = 0; column < engine::kPileCount; ++column) {
            const engine::CardCode code = state.Tableau[column][row];
            if (engine::isEmptyCell(code) && row == 0) DrawSlot(painter, dirty, kEmptyPileCell, column, 0);
            if (const auto cell = cellOfCode(code)) DrawSlot(painter, dirty, *cell, column, row);
        }
    }
    DrawSlot(painter, dirty, state.StockCount >= 1 ? kCardBackCell : kEmptyPileCell, 0, state.BaseRow);
    DrawSlot(painter, dirty, state.WasteTop >= 0 ? faceCell(state.Waste[state.WasteTop]) : kEmptyPileCell, 1,
             state.BaseRow);
    for (int k = 0; k < engine::kFoundationCount; ++k) {
        const int top = state.Foundations[k];
        DrawSlot(painter, dirty, engine::isEmptyCell(top) ? kFirstFoundationMarkCell + k : faceCell(top), k + 3,
                 state.BaseRow);
    }
}

void TableView::paintQuatro(QPainter& painter, const QRect& dirty) {
    const auto& state = model_.state;
    const engine::CardCode inHand = engine::CurrentCard(state);
    // With the stock used up the hand is empty and its slot shows the card back.
    DrawSlot(painter, dirty, engine::isEmptyCell(inHand) ? kCardBackCell : faceCell(inHand), engine::kCurrentCardColumn,
             engine::kCurrentCardRow);
    for (int row = 0; row < engine::kQuatroGridSize; ++row) {
        for (int grid = 0; grid < engine::kQuatroGridSize; ++grid) {
            const engine::CardCode code = engine::GridCell(state, grid, row);
            DrawSlot(painter, dirty, engine::isEmptyCell(code) ? kEmptyPileCell : faceCell(code),
                     grid + engine::kGridFirstColumn, row);
        }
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
    const auto& state = model_.state;
    const CardSetColours& set = model_.pictures.colours();
    const std::uint32_t base = setColoursActive(model_.settings, set) ? set.tableColour : model_.settings.TableColour();
    const QColor fill = colourOfPacked(base + kFreeSlotLightening);
    for (int row = 0; row < engine::kQuatroGridSize; ++row) {
        for (int grid = 0; grid < engine::kQuatroGridSize; ++grid) {
            if (engine::IsFreeCellFor(state, engine::CurrentCard(state), grid, row)) {
                painter.fillRect(slotRect(grid + engine::kGridFirstColumn, row).adjusted(1, 1, -1, -1), fill);
            }
        }
    }
}

void TableView::highlightFreeSlots() {
    for (int grid = 0; grid < engine::kQuatroGridSize; ++grid) {
        for (int row = 0; row < engine::kQuatroGridSize; ++row) invalidateSlot(grid + engine::kGridFirstColumn, row);
    }
}

QRect TableView::pickFrameRect() const {
    const auto& frame = model_.state.SelectFrame;
    const QRect first = slotRect(frame.column, frame.row);
    const int bottom = engine::isKlondike(model_.settings)
                           ? first.top() + (frame.count - 1) * model_.state.RowStep + kCardHeight + 1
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
    auto& state = model_.state;
    auto& settings = model_.settings;
    if (event->button() == Qt::RightButton) {
        if (engine::isKlondike(settings) && engine::dragAndDropInput(settings)) return;
        if (!model_.CardSetLoaded) {
            events_.cardSound();
            return;
        }
        engine::RightButtonPress(state, settings, events_, at.x(), at.y());
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    if (!model_.CardSetLoaded) {
        events_.cardSound();
        return;
    }
    model_.history.beginAction(state);
    engine::LeftButtonPress(state, settings, events_, at.x(), at.y());
    if (state.DragActive != 0 && engine::isKlondike(settings) && engine::dragAndDropInput(settings)) {
        startDrag();
    } else {
        model_.history.finishAction(state);
    }
    emit gestureFinished();
}

// The picked cards as the table showed them, drawn from the cells they were lifted out of.
void TableView::startDrag() {
    const auto& state = model_.state;
    const auto& frame = state.SelectFrame;
    const int height = (frame.count - 1) * state.RowStep + kCardHeight;
    dragImage_ = QImage(kCardWidth, height, QImage::Format_RGB32);
    dragImage_.fill(palette().color(QPalette::Window));
    QPainter painter(&dragImage_);
    for (int i = 0; i < frame.count; ++i) {
        const int code = state.DragFromTableau != 0 ? state.PileBackup[std::min(frame.row + i, engine::kPileCells - 1)]
                                                    : state.Waste[state.WasteTop + 1];
        painter.drawImage(QPoint(0, i * state.RowStep), model_.pictures.sheet(),
                          CardPictures::cellRect(faceCell(code)));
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
    auto& state = model_.state;
    if (!dragImageShown_ || state.DragActive == 0) return;
    const QPoint at = event->position().toPoint();
    // Outside the window the picture stays where the pointer left; it follows again on return.
    if (rect().adjusted(1, 1, -1, -1).contains(at) && (event->buttons() & Qt::LeftButton)) {
        moveDragImage(at - QPoint(state.GrabOffset.x, state.GrabOffset.y));
    }
    state.MousePoint = {at.x(), at.y()};
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    auto& state = model_.state;
    if (engine::isKlondike(model_.settings) && engine::dragAndDropInput(model_.settings) && model_.CardSetLoaded) {
        const bool wasDragging = state.DragActive != 0;
        const QRect source = slotRect(state.SelectFrame.column, state.SelectFrame.row);
        const QRect image = dragImageRect();
        const QPoint at = event->position().toPoint();
        engine::LeftButtonRelease(state, model_.settings, events_, at.x(), at.y());
        if (wasDragging) {
            finishDrag(QRect(source.topLeft(), image.size()));
            model_.history.finishAction(state);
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
