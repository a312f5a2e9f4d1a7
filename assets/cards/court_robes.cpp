/*
 * Dresses the half figure from the shoulders down. The cloak comes first, then the tunic panel,
 * its trim, the folds and the gold pattern, and last the neckwear that tells the three courts
 * apart. Both outlines start at the shoulder line and run down to the hem, where the frame's clip
 * cuts them off. Several shapes rely on the pen being off, so the steps that set one switch it off
 * when done.
 */
#include <QPen>

#include "court_parts.h"

namespace harrow {
namespace {

constexpr double cx = kFigureX;
constexpr double kHem = 74;  // below the slant where the halves meet, so the clip decides

QPainterPath robeOutline() {
    QPainterPath path;
    path.moveTo(cx - 21, kHem);
    path.lineTo(cx - 20, kShoulderY + 11);
    path.cubicTo(cx - 19, kShoulderY + 4, cx - 13, kShoulderY + 1, cx - 6, kShoulderY);
    path.lineTo(cx + 6, kShoulderY);
    path.cubicTo(cx + 13, kShoulderY + 1, cx + 19, kShoulderY + 4, cx + 20, kShoulderY + 11);
    path.lineTo(cx + 21, kHem);
    path.closeSubpath();
    return path;
}

// The top edge is the same 12 units as the flat top of the cloak; the panel widens to 20 at the
// hem.
QPainterPath tunicPanel() {
    QPainterPath path;
    path.moveTo(cx - 6, kShoulderY);
    path.lineTo(cx + 6, kShoulderY);
    path.lineTo(cx + 10, kHem);
    path.lineTo(cx - 10, kHem);
    path.closeSubpath();
    return path;
}

void drawFolds(QPainter& painter) {
    painter.setPen(QPen(QColor(kInk), 0.5));
    painter.setBrush(Qt::NoBrush);
    for (const double side : {-1.0, 1.0}) {
        QPainterPath fold;
        fold.moveTo(cx + side * 13, kShoulderY + 7);
        fold.quadTo(cx + side * 16, kShoulderY + 14, cx + side * 15, kHem);
        painter.drawPath(fold);
    }
    painter.setPen(Qt::NoPen);
}

// Gold braid down both edges of the panel and a row of lozenges down its middle.
void drawTunicTrim(QPainter& painter) {
    for (const double side : {-1.0, 1.0}) {
        painter.setPen(QPen(QColor(kCourtGold), 1.8));
        // The braid follows the panel's slanting edge exactly, so a change to tunicPanel has to be
        // made here too. The ink line runs 1.1 further out, along the outer side of the braid,
        // whose half width is 0.9.
        painter.drawLine(QPointF(cx + side * 6, kShoulderY), QPointF(cx + side * 10, kHem));
        painter.setPen(QPen(QColor(kInk), 0.5));
        painter.drawLine(QPointF(cx + side * 7.1, kShoulderY), QPointF(cx + side * 11.1, kHem));
    }
    painter.setPen(QPen(QColor(kInk), 0.5));
    painter.setBrush(QColor(kCourtGold));
    // The lozenges sit at y 48, 54.5, 61 and 67.5; the next would fall on the hem at 74 and is
    // left out. The King's cape later covers the first.
    for (double y = kShoulderY + 6; y < kHem; y += 6.5) {
        const QPointF lozenge[] = {{cx, y - 2.2}, {cx + 1.6, y}, {cx, y + 2.2}, {cx - 1.6, y}};
        painter.drawPolygon(lozenge, 4);
    }
    painter.setPen(Qt::NoPen);
}

// Small gold trefoils strewn over the cloak.
void drawCloakPattern(QPainter& painter) {
    constexpr QPointF kSpots[] = {
        {cx - 15, kShoulderY + 14}, {cx + 15, kShoulderY + 14}, {cx - 16, kShoulderY + 21}, {cx + 16, kShoulderY + 21}};
    painter.setBrush(QColor(kCourtGold));
    // Three overlapping discs make a trefoil, one above the spot and two below. They have no
    // outline because drawFolds left the pen off.
    for (const QPointF spot : kSpots)
        for (const QPointF leaf : {QPointF(0, -1.1), QPointF(-1, 0.6), QPointF(1, 0.6)})
            painter.drawEllipse(spot + leaf, 0.9, 0.9);
}

void drawErmine(QPainter& painter) {
    QPainterPath cape;
    cape.moveTo(cx - 19, kShoulderY + 8);
    cape.quadTo(cx, kShoulderY + 15, cx + 19, kShoulderY + 8);
    cape.lineTo(cx + 13, kShoulderY + 1);
    cape.quadTo(cx, kShoulderY + 6, cx - 13, kShoulderY + 1);
    cape.closeSubpath();
    fillOutlined(painter, cape, kCardWhite);
    painter.setBrush(QColor(kInk));
    for (const double dx : {-13.0, -6.5, 0.0, 6.5, 13.0}) {
        // The tails hang lower in the middle: y is 51.5 at the centre and about 47.7 at 13 to
        // either side, which keeps each one on the white between the cape's two edges.
        const double y = kShoulderY + 9.5 - dx * dx / 45;  // along the cape's lower curve
        const QPointF tail[] = {{cx + dx, y - 1.5}, {cx + dx + 0.9, y + 1.2}, {cx + dx - 0.9, y + 1.2}};
        painter.drawPolygon(tail, 3);
    }
}

// A patch of skin cuts the neckline into the robe and panel, so it has to come after both.
void drawNecklace(QPainter& painter) {
    QPainterPath neckline;
    neckline.moveTo(cx - 7, kShoulderY);
    neckline.lineTo(cx + 7, kShoulderY);
    neckline.quadTo(cx + 5, kShoulderY + 6, cx, kShoulderY + 6.5);
    neckline.quadTo(cx - 5, kShoulderY + 6, cx - 7, kShoulderY);
    fillOutlined(painter, neckline, kSkin, 0.6);
    painter.setPen(QPen(QColor(kInk), 0.4));
    painter.setBrush(QColor(kCardWhite));
    for (int bead = -3; bead <= 3; ++bead) {
        // t runs from -1 to 1 and the beads hang on a parabola: the end beads lie 1.3 below the
        // shoulder line, the middle one 4.7. Dividing by 3.0 keeps the fraction that whole numbers
        // would lose.
        const double t = bead / 3.0;
        painter.drawEllipse(QPointF(cx + t * 5.2, kShoulderY + 1.3 + (1 - t * t) * 3.4), 0.85, 0.85);
    }
    painter.setBrush(QColor(kCourtRed));
    painter.drawEllipse(QPointF(cx, kShoulderY + 6.8), 1.2, 1.5);
    painter.setPen(Qt::NoPen);
}

void drawFlatCollar(QPainter& painter) {
    QPainterPath collar;
    collar.addEllipse(QPointF(cx - 3.8, kShoulderY + 1.6), 4.4, 2.6);
    collar.addEllipse(QPointF(cx + 3.8, kShoulderY + 1.6), 4.4, 2.6);
    // The two ellipses overlap by 1.2 at the centre. The default odd-even rule would leave that
    // overlap empty; with the winding rule, simplified() joins them into one shape with no ink
    // line across the middle.
    collar.setFillRule(Qt::WindingFill);
    fillOutlined(painter, collar.simplified(), kCardWhite, 0.6);
}

}  // namespace

// The neckwear must come last, as it covers the upper ends of the panel and its braid. The neck is
// drawn later, by drawFace, and overlaps the top of all this.
void drawRobe(QPainter& painter, Court court, const CourtGarb& garb) {
    fillOutlined(painter, robeOutline(), garb.robe);
    fillOutlined(painter, tunicPanel(), garb.tunic, 0.5);
    drawTunicTrim(painter);
    drawFolds(painter);
    drawCloakPattern(painter);
    switch (court) {
        case Court::King: drawErmine(painter); break;
        case Court::Queen: drawNecklace(painter); break;
        case Court::Jack: drawFlatCollar(painter); break;
    }
}

}  // namespace harrow
