/*
 * Paints suit symbols, green cloth, card fronts and card backs with a painter that the caller owns
 * and has already opened. Sizes inside a card come from its width, so the same code serves a tiny
 * sketch and a large one, with lower limits where a thin line or small radius would vanish. Fronts
 * and backs both begin with the shared outline and draw their details over it. Rotation and
 * clipping are undone before returning, but the pen, brush and font stay changed, so a caller sets
 * its own before drawing on.
 */
#include "card_sketch.h"

#include <QFont>
#include <QPainterPath>
#include <QRadialGradient>

using cardset::Suit;

namespace pictures {

QString suitSymbol(Suit suit) {
    switch (suit) {
        case Suit::Spades: return QString::fromUtf8("\u2660");
        case Suit::Hearts: return QString::fromUtf8("\u2665");
        case Suit::Diamonds: return QString::fromUtf8("\u2666");
        case Suit::Clubs: return QString::fromUtf8("\u2663");
    }
    // Reached only by a value outside the four suits; drawing the empty string then leaves no
    // mark.
    return {};
}

QColor suitColour(Suit suit) {
    return cardset::isRed(suit) ? QColor(200, 16, 32) : QColor(24, 24, 32);
}

void drawFelt(QPainter& painter, const QRectF& area) {
    // The radius is 0.75 of the longer side, while the corners lie at most 0.71 of it from the
    // centre, so the gradient always spans the whole area. At 169 x 130 it is 126.75, with the
    // corners 106.6 away.
    QRadialGradient cloth(area.center(), std::max(area.width(), area.height()) * 0.75);
    cloth.setColorAt(0.0, QColor(34, 140, 72));
    cloth.setColorAt(1.0, QColor(8, 78, 38));
    painter.fillRect(area, cloth);
}

namespace {

qreal cornerRadius(const QRectF& card) {
    // A 38 wide card gets a radius of 3.42; the 1.5 floor takes over below a width of about 16.7.
    return std::max<qreal>(1.5, card.width() * 0.09);
}

void drawCardOutline(QPainter& painter, const QRectF& card, const QBrush& fill) {
    painter.setPen(QPen(QColor(70, 70, 80), std::max<qreal>(0.6, card.width() / 60)));
    painter.setBrush(fill);
    painter.drawRoundedRect(card, cornerRadius(card), cornerRadius(card));
}

QFont sized(const char* family, qreal pixels, bool bold) {
    QFont font(family);
    // QFont needs a pixel size above zero, and a very small card would otherwise round down to 0.
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}

// Rank over suit in the top left corner.
void drawCorner(QPainter& painter, const QRectF& card, const QString& rank, Suit suit) {
    // Vertical offsets also use the width, so rank and suit keep their spacing whatever the card's
    // height. The text takes the painter's current pen, which the caller must set first.
    const qreal w = card.width();
    const qreal left = card.left() + w * 0.05;
    const qreal top = card.top() + w * 0.04;
    painter.setFont(sized("DejaVu Serif", w * 0.24, true));
    painter.drawText(QRectF(left, top, w * 0.3, w * 0.26), Qt::AlignCenter, rank);
    painter.setFont(sized("DejaVu Sans", w * 0.2, false));
    painter.drawText(QRectF(left, top + w * 0.25, w * 0.3, w * 0.22), Qt::AlignCenter, suitSymbol(suit));
}

}  // namespace

void drawCardFace(QPainter& painter, const QRectF& card, const QString& rank, Suit suit) {
    drawCardOutline(painter, card, QColor(252, 250, 244));
    // Must follow the outline, which leaves its own grey pen behind.
    painter.setPen(suitColour(suit));
    const qreal w = card.width();
    if (!rank.isEmpty()) {
        drawCorner(painter, card, rank, suit);
        painter.save();
        // Moving the origin to the card's centre, turning and moving back makes the half turn
        // pivot on that centre. For a card at (-19, -132) sized 38 x 56 the centre is (0, -104),
        // so its top left corner lands on (19, -76), the bottom right one.
        painter.translate(card.center());
        painter.rotate(180);
        painter.translate(-card.center());
        drawCorner(painter, card, rank, suit);
        painter.restore();
    }
    painter.setFont(sized("DejaVu Sans", w * (rank.isEmpty() ? 0.75 : 0.55), false));
    painter.drawText(card, Qt::AlignCenter, suitSymbol(suit));
}

void drawCardBack(QPainter& painter, const QRectF& card) {
    drawCardOutline(painter, card, QColor(252, 250, 244));
    const qreal inset = std::max<qreal>(1.0, card.width() * 0.08);
    const QRectF field = card.adjusted(inset, inset, -inset, -inset);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 60, 150));
    painter.drawRoundedRect(field, cornerRadius(field), cornerRadius(field));
    // Besides sparing small cards the lattice, this keeps the step below well above zero, without
    // which the loop would not end.
    if (field.width() < 12) return;
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(field, cornerRadius(field), cornerRadius(field));
    // The diagonals start and end outside the field, so the clip trims them to its rounded shape;
    // the restore lifts it again.
    painter.setClipPath(clip);
    painter.setPen(QPen(QColor(120, 150, 230), std::max<qreal>(0.6, field.width() / 40)));
    const qreal step = field.width() / 5;
    // Each line moves sideways by the field's height, so it runs at 45 degrees. Starting one
    // height to the left lets the first lines reach the field's left edge and fill its corners.
    for (qreal d = -field.height(); d < field.width() + field.height(); d += step) {
        painter.drawLine(QPointF(field.left() + d, field.top()),
                         QPointF(field.left() + d + field.height(), field.bottom()));
        painter.drawLine(QPointF(field.left() + d, field.bottom()),
                         QPointF(field.left() + d + field.height(), field.top()));
    }
    painter.restore();
}

}  // namespace pictures
