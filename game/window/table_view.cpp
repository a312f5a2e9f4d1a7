/*
 * Paints the table and turns mouse and key events into calls on the engine's table and the
 * keyboard's place. The engine answers through the TableSurface calls and through lifted cards;
 * frames and the drag picture are kept here in table units. Areas to repaint pass through shown()
 * on their way to the widget, paintEvent scales its painter by the same zoom and offset, and
 * tableAt() takes the pointer back the other way. These three must agree, or clicks and repaints
 * miss the cards. Painting reads the current state, so a change mostly just stores its value and
 * marks the area it touched.
 */
#include "game/window/table_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "cardset/cardset.h"
#include "game/engine/cards.h"
#include "game/engine/geometry.h"
#include "game/engine/options.h"
#include "game/engine/piles.h"
#include "game/engine/quatro.h"
#include "game/window/table_accessible.h"
#include "game/window/table_scale.h"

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

QRect rectOf(const engine::PixelRect& rect) {
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

// The keyboard's mark: a solid ring just outside the pick's dotted frame, dark inside light,
// so that it shows on any cloth and is never taken for the pick.
constexpr int kMarkOutset = 4;
const QColor kMarkLight(255, 214, 0);
const QColor kMarkDark(0, 0, 0);

}  // namespace

TableView::TableView(GameOnScreen& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("Table");
    // Qt fills the area to be painted with the palette's window colour before paintEvent runs,
    // which draws no cloth of its own.
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::StrongFocus);
    installTableAccessibility(*this);
    connect(this, &TableView::keyboardFocusMoved, this, [this] { game::announceKeyboardFocus(*this); });
    connect(this, &TableView::cardsChanged, this, [this] { game::announceCardsChanged(*this); });
    model_.table.showOn(*this);
}

void TableView::setZoom(double zoom, double devicePixelRatio) {
    // Kept apart from zoom_, since setFitToWindow() returns to it and uses it as the lower limit.
    startZoom_ = zoom;
    devicePixelRatio_ = devicePixelRatio;
    applyZoom(zoom, 0);
}

void TableView::applyZoom(double zoom, double left) {
    zoom_ = zoom;
    left_ = left;
    // The pictures need device pixels per table unit: a zoom of 0.75 on a screen with ratio 2
    // gives 1.5.
    model_.pictures.setDeviceScale(zoom_ * devicePixelRatio_);
    update();
}

void TableView::setFitToWindow(bool fit) {
    fitToWindow_ = fit;
    if (!fit) {
        applyZoom(startZoom_, 0);
        return;
    }
    // The table keeps a margin as wide as its own left one, and stands in the middle.
    const engine::GameState& state = model_.table.state();
    const QSize table = TableSizeOfClass(state.DisplayClass) + QSize(state.TableLeft, state.TableTop);
    // The tighter side decides. A widget of 1200 by 500 and a table of 800 by 400 give 1.5 and
    // 1.25, so the zoom is 1.25; the table is then 1000 wide and starts 100 pixels in. If the
    // start zoom wins and the table is wider than the widget, the offset is held at 0 so that the
    // left edge stays in view.
    const double zoom =
        std::max(startZoom_, std::min(double(width()) / table.width(), double(height()) / table.height()));
    applyZoom(zoom, std::max(0.0, std::floor((width() - table.width() * zoom) / 2)));
}

void TableView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (fitToWindow_) setFitToWindow(true);
}

// At zoom 1 with no offset, table units are widget pixels, and shown(), tableAt() and paintEvent
// skip the conversion.
bool TableView::drawnOneToOne() const {
    return zoom_ == 1.0 && left_ == 0;
}

QRect TableView::shown(const QRect& table) const {
    if (drawnOneToOne()) return table;
    // Rounded outwards, so pixels the table covers only in part are repainted too. At zoom 1.25, x
    // 10 and width 5 become 12.5 to 18.75, and the result spans 12 to 19.
    return QRectF(left_ + table.x() * zoom_, table.y() * zoom_, table.width() * zoom_, table.height() * zoom_)
        .toAlignedRect();
}

QPoint TableView::tableAt(const QPointF& widgetPoint) const {
    if (drawnOneToOne()) return widgetPoint.toPoint();
    // Floor, not a bare cast: a point just left of or above the table must give -1, where a cast
    // would give 0 and land on the table.
    return QPoint(static_cast<int>(std::floor((widgetPoint.x() - left_) / zoom_)),
                  static_cast<int>(std::floor(widgetPoint.y() / zoom_)));
}

void TableView::updateTable(const QRect& table) {
    update(shown(table));
}

QRect TableView::slotRect(int column, int row) const {
    return rectOf(engine::SlotRect(model_.table.state(), column, row));
}

void TableView::invalidateSlot(int column, int row) {
    updateTable(slotRect(column, row));
    scheduleCardsChangedNotice();
}

// Down to the bottom of the longest pile, row 18.
void TableView::invalidateColumn(int column, int row) {
    const QRect top = slotRect(column, row);
    const int bottom = engine::SlotY(model_.table.state(), engine::kPileCells - 1) + kCardHeight;
    updateTable(QRect(top.left(), top.top(), kCardWidth, bottom - top.top()));
    scheduleCardsChangedNotice();
}

void TableView::invalidateAll() {
    update();
    scheduleCardsChangedNotice();
}

// Many slots change in one move, and the pick with them; a screen reader hears of them
// once, after the move.
void TableView::scheduleCardsChangedNotice() {
    // The run of cards the mark surrounds may have grown or shrunk, so the mark is brought up to
    // date on each change, even when a notice is already waiting.
    if (model_.keys.markShown()) updateKeyboardMark();
    if (cardsChangePending_) return;
    cardsChangePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so that a change made by a listener queues a notice of
            // its own.
            cardsChangePending_ = false;
            emit cardsChanged();
        },
        Qt::QueuedConnection);
}

void TableView::updateWindow() {
    // Paints at once instead of at the next turn of the event loop, so the changes so far are seen
    // before the engine goes on.
    repaint();
}

void TableView::cardSound() {
    model_.cardSound().PlayCardSound(model_.settings, model_.table.gestureInput());
}

void TableView::setTableColour(std::uint32_t packed) {
    QPalette colours = palette();
    // This palette entry colours both the background Qt fills and the ground of the drag picture.
    colours.setColor(QPalette::Window, colourOfPacked(packed));
    setPalette(colours);
    update();
}

void TableView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QRect dirty = event->rect();
    if (!drawnOneToOne()) {
        painter.translate(left_, 0);
        painter.scale(zoom_, zoom_);
        // The area comes in widget pixels while slots are compared in table units, so it is taken
        // back through offset and zoom. The extra unit on each side makes up for rounding; without
        // it a slot touched only at its edge could be skipped and left blank.
        dirty = QRectF((dirty.x() - left_) / zoom_, dirty.y() / zoom_, dirty.width() / zoom_, dirty.height() / zoom_)
                    .toAlignedRect()
                    .adjusted(-1, -1, 1, 1);
    }
    // Later layers cover earlier ones: free cells over the slots, then the frames and the
    // keyboard's mark, and the dragged cards on top.
    if (model_.pictures.sheetLoaded()) paintSlots(painter, dirty);
    paintFreeSlots(painter);
    // The pick stays framed on every repaint while it is pending, not only when it was made.
    if (pickFrame_) paintFrame(painter, *pickFrame_);
    if (hintFrame_) paintHintFrame(painter, *hintFrame_);
    if (model_.keys.markShown()) paintKeyboardMark(painter);
    if (dragImageShown_) painter.drawImage(dragImageCorner_, dragImage_);
}

void TableView::paintSlots(QPainter& painter, const QRect& dirty) {
    // Drawn in the order the table lists them, so where cards overlap the later one covers the
    // earlier.
    for (const engine::SlotPicture& picture : model_.table.slotPictures()) {
        DrawSlot(painter, dirty, sheetCellOf(picture), picture.slot.column, picture.slot.row);
    }
}

void TableView::DrawSlot(QPainter& painter, const QRect& dirty, int cell, int column, int row) {
    const QRect target = slotRect(column, row);
    if (!target.intersects(dirty)) return;
    if (cell == kEmptyPileCell && !setColoursActive(model_.settings, model_.pictures.colours())) {
        // The card back's outer ring around a fill a shade lighter than the cloth.
        model_.pictures.drawEmptyPile(painter, target.topLeft());
        const QColor fill = colourOfPacked(model_.settings.TableColour() + kEmptyPileLightening);
        // One fill is wider and the other taller by a unit at each end. Together they leave out
        // the four corner units, which rounds the fill.
        painter.fillRect(target.adjusted(1, 2, -1, -2), fill);
        painter.fillRect(target.adjusted(2, 1, -2, -1), fill);
        return;
    }
    model_.pictures.drawCell(painter, target.topLeft(), cell);
}

void TableView::paintFreeSlots(QPainter& painter) {
    const CardSetColours& set = model_.pictures.colours();
    const std::uint32_t base = setColoursActive(model_.settings, set) ? set.tableColour : model_.settings.TableColour();
    const QColor fill = colourOfPacked(base + kFreeSlotLightening);
    for (const engine::TableSlot& slot : model_.table.freeSlots()) {
        // There is no test against the dirty area here, as Qt clips the painter to it.
        painter.fillRect(slotRect(slot.column, slot.row).adjusted(1, 1, -1, -1), fill);
    }
}

// Marks the whole grid for repainting; which of its cells are free is asked only in
// paintFreeSlots().
void TableView::highlightFreeSlots() {
    for (int grid = 0; grid < engine::kQuatroGridSize; ++grid) {
        for (int row = 0; row < engine::kQuatroGridSize; ++row) invalidateSlot(grid + engine::kGridFirstColumn, row);
    }
}

void TableView::paintFrame(QPainter& painter, const QRect& frame) {
    QPen pen(colourOfPacked(pickColour(model_.settings, model_.pictures.colours())), 2, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A QRect's right and bottom are its last units, so the polygon runs along the frame's own
    // edge. drawRect would put those two sides one unit further out.
    painter.drawPolygon(QPolygon({frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft()}));
}

// As plain to see as the keyboard's ring: a solid line in the pick colour with a dark edge
// outside, within the band that unframe() repaints.
void TableView::paintHintFrame(QPainter& painter, const QRect& frame) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kMarkDark, 1));
    painter.drawRect(frame.adjusted(-2, -2, 2, 2));
    // Three units wide, this line reaches one unit to either side of the frame, so the dark line
    // two units out stays visible.
    painter.setPen(QPen(colourOfPacked(pickColour(model_.settings, model_.pictures.colours())), 3));
    painter.drawRect(frame);
}

bool TableView::klondikeShown() const {
    return engine::isKlondike(model_.settings);
}

engine::TableSlot TableView::keyboardSlot() const {
    return model_.keys.place(model_.table.state(), klondikeShown());
}

QRect TableView::keyboardMarkRect() const {
    const engine::TableSlot slot = keyboardSlot();
    QRect marked = slotRect(slot.column, slot.row);
    // On a face-up card with cards below it, the ring holds the whole run the keys would move.
    const engine::GameState& state = model_.table.state();
    // Column and row are checked before they index Tableau; the order of these tests matters.
    if (klondikeShown() && slot.column < engine::kPileCount && slot.row < engine::kPileCells &&
        engine::isFaceUp(state.Tableau[slot.column][slot.row])) {
        const int top = engine::PileSize(state, slot.column) - 1;
        // Uniting the first and last card covers those between: from row 4 in a pile of 7 cards,
        // the ring reaches down to row 6.
        if (top > slot.row) marked = marked.united(slotRect(slot.column, top));
    }
    return marked.adjusted(-kMarkOutset, -kMarkOutset, kMarkOutset, kMarkOutset);
}

void TableView::paintKeyboardMark(QPainter& painter) {
    // Remembered so that the ring can be cleared where it was really drawn, even after the cards
    // or the keyboard's place have changed.
    markPainted_ = keyboardMarkRect();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kMarkDark, 1));
    // drawRect reaches one unit past the right and bottom of its rectangle; the -1 keeps the ring
    // inside markPainted_.
    painter.drawRect(markPainted_.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(kMarkLight, 2));
    painter.drawRect(markPainted_.adjusted(2, 2, -2, -2));
}

void TableView::updateKeyboardMark() {
    // Null until the mark is first painted and again after it is hidden; then there is no old ring
    // to clear.
    if (!markPainted_.isNull()) unframe(markPainted_.adjusted(1, 1, -1, -1));
    unframe(keyboardMarkRect().adjusted(1, 1, -1, -1));
}

void TableView::hideKeyboardMark() {
    if (!model_.keys.markShown()) return;
    model_.keys.hideMark();
    updateKeyboardMark();
    // Forgotten only now, because updateKeyboardMark() needs it to clear the ring.
    markPainted_ = QRect();
}

void TableView::keyboardFollows(engine::TableSlot slot) {
    if (!model_.keys.markShown()) return;
    model_.keys.follow(model_.table.state(), klondikeShown(), slot);
    updateKeyboardMark();
    emit keyboardFocusMoved();
}

bool TableView::focusNextPrevChild(bool) {
    // Qt offers Tab here before it becomes a key press. Returning false refuses the change of
    // focus, so Tab goes on to keyPressEvent.
    return false;
}

void TableView::keyPressEvent(QKeyEvent* event) {
    // With Ctrl, Alt or Meta held, playKey() is not even called, which keeps those shortcuts for
    // the window. Shift is not tested, so Shift+F plays as F does.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) || !playKey(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

std::optional<TableKey> TableView::tableKeyOf(int key) {
    switch (key) {
        case Qt::Key_Left: return TableKey::Left;
        case Qt::Key_Right: return TableKey::Right;
        case Qt::Key_Up: return TableKey::Up;
        case Qt::Key_Down: return TableKey::Down;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: return TableKey::Act;
        case Qt::Key_Escape: return TableKey::DropPick;
        case Qt::Key_F: return TableKey::ToFoundation;
        case Qt::Key_Tab: return TableKey::TurnStock;
        default:
            if (key >= Qt::Key_1 && key <= Qt::Key_7) {
                // Relies on the seven pile keys standing in order in TableKey: key 3 gives Pile1 +
                // 2.
                return static_cast<TableKey>(static_cast<int>(TableKey::Pile1) + key - Qt::Key_1);
            }
            return std::nullopt;
    }
}

// Keys the table plays; any other goes on to the window and its menus.
bool TableView::playKey(int key) {
    const auto tableKey = tableKeyOf(key);
    if (!tableKey) return false;
    const TableKeys::Outcome outcome = model_.keys.key(model_.table, klondikeShown(), *tableKey);
    if (!outcome.taken) return false;
    updateKeyboardMark();
    if (outcome.placeMoved) emit keyboardFocusMoved();
    return true;
}

void TableView::showPick(const engine::PickFrame&, const engine::PixelRect& frame) {
    pickFrame_ = rectOf(frame);
    updateTable(pickFrame_->adjusted(-2, -2, 2, 2));
    scheduleCardsChangedNotice();
}

void TableView::hidePick() {
    if (!pickFrame_) return;
    // Copied first, since reset() destroys the value the frame is read from.
    const QRect frame = *pickFrame_;
    pickFrame_.reset();
    unframe(frame);
    scheduleCardsChangedNotice();
}

void TableView::showHintFrame(const engine::PixelRect& frame) {
    // Clears the frame of an earlier hint, which would otherwise stay on the table once its place
    // is overwritten.
    hideHintFrame();
    hintFrame_ = rectOf(frame);
    updateTable(hintFrame_->adjusted(-2, -2, 2, 2));
}

void TableView::hideHintFrame() {
    if (!hintFrame_) return;
    const QRect frame = *hintFrame_;
    hintFrame_.reset();
    unframe(frame);
}

// Only the four sides of the frame repaint: from two pixels inside the line to the dark
// edge, which a one-pixel pen draws a pixel past the right and bottom of its rectangle.
void TableView::unframe(const QRect& frame) {
    constexpr int kBand = 7;
    // For a frame from x 10 to 80, the left band covers 7 to 13 and the right band 78 to 84, where
    // the outer rectangle ends.
    const QRect outer = frame.adjusted(-3, -3, 4, 4);
    updateTable(QRect(outer.left(), outer.top(), outer.width(), kBand));
    updateTable(QRect(outer.left(), frame.bottom() - 2, outer.width(), kBand));
    updateTable(QRect(outer.left(), outer.top(), kBand, outer.height()));
    updateTable(QRect(frame.right() - 2, outer.top(), kBand, outer.height()));
}

void TableView::mousePressEvent(QMouseEvent* event) {
    hideKeyboardMark();
    const QPoint at = tableAt(event->position());
    if (event->button() == Qt::RightButton) {
        model_.table.RightButtonPress(at.x(), at.y());
    } else if (event->button() == Qt::LeftButton) {
        const engine::Press press = model_.table.LeftButtonPress(at.x(), at.y());
        if (press.lifted) startDrag(*press.lifted);
    }
}

// The picked cards as the table showed them, drawn from the cells they were lifted out of.
void TableView::startDrag(const engine::Lift& lift) {
    liftedFrom_ = rectOf(lift.area);
    dragImage_ = model_.pictures.canvas(liftedFrom_.size());
    // Wherever the cards leave the picture uncovered, it shows the cloth's colour.
    dragImage_.fill(palette().color(QPalette::Window));
    QPainter painter(&dragImage_);
    for (const engine::LiftedCard& lifted : lift.cards) {
        model_.pictures.drawCell(painter, QPoint(0, lifted.top), faceCell(lifted.card));
    }
    dragImageCorner_ = liftedFrom_.topLeft();
    // The pointer's distance from the picture's corner. With a grab of (20, 10), a pointer at
    // (130, 90) puts the corner at (110, 80).
    grab_ = QPoint(lift.grab.x, lift.grab.y);
    dragImageShown_ = true;
    updateTable(dragImageRect());
}

QRect TableView::dragImageRect() const {
    return QRect(dragImageCorner_, liftedFrom_.size());
}

// Only where the picture was and now is repaints, never the whole table. One rectangle
// around both paints faster than their exact union, whose ragged outline every copy would
// have to be clipped to.
void TableView::moveDragImage(const QPoint& to) {
    if (to == dragImageCorner_) return;
    // Must be read before the corner changes, as dragImageRect() is worked out from it.
    const QRect before = dragImageRect();
    dragImageCorner_ = to;
    const QRect after = dragImageRect();
    if (before.intersects(after)) {
        updateTable(before.united(after));
    } else {
        updateTable(before);
        updateTable(after);
    }
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragImageShown_) return;
    const QPoint at = tableAt(event->position());
    // Outside the window the picture stays where the pointer left; it follows again on return.
    if (rect().adjusted(1, 1, -1, -1).contains(event->position().toPoint()) && (event->buttons() & Qt::LeftButton)) {
        moveDragImage(at - grab_);
    }
    // The table is told of each move during a drag, also of those that leave the picture where it
    // is.
    model_.table.MouseMove(at.x(), at.y());
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = tableAt(event->position());
    // The picture still counts as shown during this call, so a repaint the table forces through
    // updateWindow() draws it as well.
    model_.table.LeftButtonRelease(at.x(), at.y());
    // Whatever ended the drag, its picture goes with the button.
    if (dragImageShown_) finishDrag();
    model_.cardSound().buttonReleased();
}

void TableView::finishDrag() {
    updateTable(dragImageRect());
    // The place the cards were lifted from repaints too, whether they went back there or not.
    updateTable(liftedFrom_);
    dragImageShown_ = false;
}

}  // namespace game
