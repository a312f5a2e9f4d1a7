/*
 * Paints the card back in layers: a solid blue field, the lattice clipped to the inside of it, the
 * medallion over the lattice, and the border lines last. Everything is placed from the picture's
 * centre or from the printed field, so the design stays symmetric. The white margin is not painted
 * here, so the caller must hand over a painter on a white picture. The helpers share the painter's
 * pen and brush, which makes the order of the pen changes matter.
 */
#include "card_back.h"

#include <QPainterPath>
#include <QPen>

#include "card_picture.h"

namespace harrow {
namespace {

constexpr QRgb kDeepBlue = qRgb(24, 50, 140);
constexpr QRgb kLatticeBlue = qRgb(112, 146, 222);
constexpr QRgb kPaleBlue = qRgb(196, 212, 246);
constexpr double kMargin = 6;  // white card edge around the printed field
constexpr QPointF kCentre(kPictureWidth / 2.0, kPictureHeight / 2.0);
// Half the width and height of one lattice diamond.
constexpr double kCellHalfWidth = 6.5;
constexpr double kCellHalfHeight = 9.75;

QRectF printedField() {
    return QRectF(QPointF(kMargin, kMargin), QPointF(kPictureWidth - kMargin, kPictureHeight - kMargin));
}

// Each ellipse runs from `at` outwards for `length` and is half as wide as it is long. The current
// pen is used as it stands, so callers switch it off first to get petals without an outline.
void drawFourPetals(QPainter& painter, QPointF at, double length, QRgb colour) {
    painter.setBrush(QColor(colour));
    for (int petal = 0; petal < 4; ++petal) {
        painter.save();
        painter.translate(at);
        painter.rotate(petal * 90.0);
        painter.drawEllipse(QPointF(0, -length / 2), length / 4, length / 2);
        painter.restore();
    }
}

// Lines of both slants through the centre, so the lattice is symmetric both ways.
void drawLattice(QPainter& painter) {
    // Long enough to run past the picture's top and bottom; the caller's clip trims the ends.
    const double reach = kPictureHeight;
    painter.setPen(QPen(QColor(kLatticeBlue), 1.0));
    for (int k = -12; k <= 12; ++k) {
        const QPointF through = kCentre + QPointF(2 * kCellHalfWidth * k, 0);
        const QPointF slope(reach * kCellHalfWidth / kCellHalfHeight, reach);
        painter.drawLine(through - slope, through + slope);
        const QPointF mirrored(-slope.x(), slope.y());
        painter.drawLine(through - mirrored, through + mirrored);
    }
    painter.setPen(Qt::NoPen);
    for (int column = -7; column <= 7; ++column)
        for (int row = -7; row <= 7; ++row) {
            const QPointF crossing = kCentre + QPointF(column * kCellHalfWidth, row * kCellHalfHeight);
            // Lines cross where column and row are both even or both odd, and those points get a
            // white dot. The other points are the middles of the diamonds: column 1, row 0 lies
            // 6.5 right of the centre, halfway between crossings at 0 and 13.
            if ((column + row) % 2 == 0) {
                painter.setBrush(QColor(kCardWhite));
                painter.drawEllipse(crossing, 1.1, 1.1);
            } else {
                drawFourPetals(painter, crossing, 3.4, kPaleBlue);
            }
        }
}

void drawMedallion(QPainter& painter) {
    painter.setPen(QPen(QColor(kCardWhite), 1.4));
    painter.setBrush(QColor(kDeepBlue));
    painter.drawEllipse(kCentre, 17, 22);
    painter.setPen(QPen(QColor(kLatticeBlue), 0.8));
    painter.drawEllipse(kCentre, 14.5, 19.5);
    painter.setPen(QPen(QColor(kDeepBlue), 0.6));
    painter.setBrush(QColor(kPaleBlue));
    for (int petal = 0; petal < 8; ++petal) {
        painter.save();
        painter.translate(kCentre);
        // The scale comes before the rotation in code, so it acts on the petals after they are
        // turned. The round ring of eight is thereby stretched to the medallion's 17 to 22 shape.
        painter.scale(1, 22.0 / 17.0);
        painter.rotate(petal * 45.0);
        painter.drawEllipse(QPointF(0, -7.2), 2.8, 6.2);
        painter.restore();
    }
    painter.setPen(Qt::NoPen);
    drawFourPetals(painter, kCentre, 6, kCardWhite);
    painter.setBrush(QColor(kDeepBlue));
    painter.drawEllipse(kCentre, 1.6, 1.6);
}

void drawFieldBorder(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(kCardWhite), 1.0));
    // This line is 1 wide and covers 3 to 4 inside the field, so its inner edge meets the lattice
    // clip at 4.
    painter.drawRect(printedField().adjusted(3.5, 3.5, -3.5, -3.5));
    painter.setPen(QPen(QColor(kDeepBlue), 1.0));
    painter.drawRect(printedField().adjusted(-1.5, -1.5, 1.5, 1.5));
    painter.setPen(Qt::NoPen);
}

}  // namespace

void drawCardBack(QPainter& painter) {
    painter.fillRect(printedField(), QColor(kDeepBlue));
    painter.save();
    painter.setClipRect(printedField().adjusted(4, 4, -4, -4));
    drawLattice(painter);
    painter.restore();
    drawMedallion(painter);
    drawFieldBorder(painter);
}

}  // namespace harrow
