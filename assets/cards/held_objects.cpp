/*
 * Draws what a court figure holds and, separately, the hand and sleeve that hold it.
 * drawHeldObject picks one routine per object. Long weapons stand on the upright line ox, while
 * flowers and leaves start from kLeftHand. drawHoldingHand paints over the grip, so it has to come
 * after the object. Details drawn with a pen put NoPen back or restore the painter, so no line
 * style reaches the next part.
 */
#include <QPen>

#include "court_parts.h"

namespace harrow {
namespace {

constexpr double ox = kObjectX;
constexpr double kHandY = kShoulderY + 15;
// Flowers and leaves are held across the chest on the side of the corner pip.
constexpr QPointF kLeftHand(kFigureX - 9, kShoulderY + 13);

// Runs from `top` to 6 below the hand. The sleeve, which spans 1 to 9 below it, covers the lower
// end, and each weapon's head hides or meets the upper one.
void drawShaft(QPainter& painter, double top, QRgb colour) {
    QPainterPath shaft;
    shaft.addRect(QRectF(QPointF(ox - 1, top), QPointF(ox + 1, kHandY + 6)));
    fillOutlined(painter, shaft, colour, 0.5);
}

void drawSword(QPainter& painter) {
    QPainterPath blade;
    blade.moveTo(ox - 1.4, kHandY - 4);
    blade.lineTo(ox - 1.4, 17);
    blade.lineTo(ox, 12.5);
    blade.lineTo(ox + 1.4, 17);
    blade.lineTo(ox + 1.4, kHandY - 4);
    blade.closeSubpath();
    fillOutlined(painter, blade, kSteel, 0.6);
    painter.setPen(QPen(QColor(kInk), 0.35));
    painter.drawLine(QPointF(ox, 17), QPointF(ox, kHandY - 5));
    painter.setPen(Qt::NoPen);
    QPainterPath guard;
    // The guard spans 5 to 2.8 above the hand and is painted after the blade, whose square end at
    // 4 above it therefore disappears.
    guard.addRoundedRect(QRectF(ox - 5, kHandY - 5, 10, 2.2), 1, 1);
    fillOutlined(painter, guard, kCourtGold, 0.5);
}

void drawAxe(QPainter& painter) {
    drawShaft(painter, 13, kCourtGold);
    QPainterPath head;
    // The head starts at ox + 1, the right edge of the shaft; move both together or a gap opens.
    head.moveTo(ox + 1, 18);
    head.lineTo(ox + 4, 18.5);
    head.cubicTo(ox + 6, 16.5, ox + 8, 14.5, ox + 9, 13);
    head.cubicTo(ox + 10.5, 18, ox + 10.5, 24, ox + 9, 29);
    head.cubicTo(ox + 8, 27.5, ox + 6, 25.5, ox + 4, 23.5);
    head.lineTo(ox + 1, 24);
    head.closeSubpath();
    fillOutlined(painter, head, kSteel, 0.6);
}

void drawSceptre(QPainter& painter) {
    drawShaft(painter, 18, kCourtGold);
    QPainterPath orb;
    // The orb covers y 14.5 to 20.5, hiding the shaft's end at 18. The cross reaches down to 14.9
    // and so overlaps it by 0.4.
    orb.addEllipse(QPointF(ox, 17.5), 3, 3);
    fillOutlined(painter, orb, kCourtGold, 0.6);
    QPainterPath cross;
    cross.addRect(QRectF(ox - 0.7, 10.5, 1.4, 4.4));
    cross.addRect(QRectF(ox - 2, 11.7, 4, 1.3));
    cross.setFillRule(Qt::WindingFill);
    // Merging the two bars first keeps the outline from running across the place where they
    // intersect.
    fillOutlined(painter, cross.simplified(), kCourtGold, 0.5);
    painter.setPen(QPen(QColor(kInk), 0.4));
    painter.drawLine(QPointF(ox - 3, 17.5), QPointF(ox + 3, 17.5));
    painter.setPen(Qt::NoPen);
}

void drawHalberd(QPainter& painter) {
    drawShaft(painter, 14, kCourtGold);
    QPainterPath spike;
    // At 2.4 wide, the base of the spike is a little broader than the shaft and caps its top; the
    // blade and hook then join the shaft's right and left edges.
    spike.moveTo(ox - 1.2, 15);
    spike.lineTo(ox, 9.5);
    spike.lineTo(ox + 1.2, 15);
    spike.closeSubpath();
    fillOutlined(painter, spike, kSteel, 0.5);
    QPainterPath blade;
    blade.moveTo(ox + 1, 16);
    blade.lineTo(ox + 6.5, 14.5);
    blade.quadTo(ox + 5, 19.5, ox + 6.5, 24);
    blade.lineTo(ox + 1, 22);
    blade.closeSubpath();
    fillOutlined(painter, blade, kSteel, 0.5);
    QPainterPath hook;
    hook.moveTo(ox - 1, 17);
    hook.lineTo(ox - 4.5, 19.5);
    hook.lineTo(ox - 1, 20.5);
    hook.closeSubpath();
    fillOutlined(painter, hook, kSteel, 0.5);
}

void drawFlower(QPainter& painter) {
    const QPointF bloom = kLeftHand + QPointF(-1.5, -8.5);
    painter.setPen(QPen(QColor(kLeafGreen), 0.9));
    painter.drawLine(kLeftHand, bloom);
    painter.setPen(Qt::NoPen);
    QPainterPath leaf;
    leaf.addEllipse(QPointF(0, 0), 2.2, 1.0);
    painter.save();
    painter.translate(kLeftHand + QPointF(-2.6, -4));
    painter.rotate(-30);
    fillOutlined(painter, leaf, kLeafGreen, 0.4);
    painter.restore();
    painter.setPen(QPen(QColor(kInk), 0.4));
    // Gold petals show on every robe colour.
    painter.setBrush(QColor(kCourtGold));
    for (int petal = 0; petal < 5; ++petal) {
        const double angle = petal * 72.0;
        // Rotation is clockwise on screen: petal 0 sits at (0, -1.9), petal 1 at about (1.81,
        // -0.59). Neighbouring centres are about 2.2 apart with radii of 1.6, so the petals
        // overlap, and the red centre covers the small gap they leave in the middle.
        const QPointF offset = QTransform().rotate(angle).map(QPointF(0, -1.9));
        painter.drawEllipse(bloom + offset, 1.6, 1.6);
    }
    painter.setBrush(QColor(kCourtRed));
    painter.drawEllipse(bloom, 1.2, 1.2);
    painter.setPen(Qt::NoPen);
}

void drawLeaf(QPainter& painter) {
    painter.save();
    painter.translate(kLeftHand);
    // The leaf is drawn upright from the hand, then leans left: its tip at (0, -17) lands about
    // 5.3 left of the hand and 16.2 above it.
    painter.rotate(-18);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(-5, -5, -4, -12, 0, -17);
    leaf.cubicTo(4, -12, 5, -5, 0, 0);
    leaf.closeSubpath();
    fillOutlined(painter, leaf, kLeafGreen, 0.5);
    painter.setPen(QPen(QColor(kInk), 0.4));
    painter.drawLine(QPointF(0, -1), QPointF(0, -15));
    for (const double y : {-5.0, -9.0, -13.0}) {
        painter.drawLine(QPointF(0, y), QPointF(-2.4, y - 2));
        painter.drawLine(QPointF(0, y), QPointF(2.4, y - 2));
    }
    painter.restore();
}

// Has to agree with the routines that draw from kLeftHand, otherwise the fist appears away from
// the object.
bool heldOnLeft(HeldObject held) {
    return held == HeldObject::Flower || held == HeldObject::Leaf;
}

}  // namespace

void drawHeldObject(QPainter& painter, HeldObject held) {
    switch (held) {
        case HeldObject::Sword: drawSword(painter); break;
        case HeldObject::Axe: drawAxe(painter); break;
        case HeldObject::Sceptre: drawSceptre(painter); break;
        case HeldObject::Halberd: drawHalberd(painter); break;
        case HeldObject::Flower: drawFlower(painter); break;
        case HeldObject::Leaf: drawLeaf(painter); break;
    }
}

void drawHoldingHand(QPainter& painter, HeldObject held, const CourtGarb& garb) {
    const QPointF hand = heldOnLeft(held) ? kLeftHand : QPointF(ox, kHandY);
    QPainterPath sleeve;
    sleeve.moveTo(hand + QPointF(-3.2, 1));
    sleeve.lineTo(hand + QPointF(3.2, 1));
    sleeve.lineTo(hand + QPointF(4.2, 9));
    sleeve.lineTo(hand + QPointF(-4.2, 9));
    sleeve.closeSubpath();
    fillOutlined(painter, sleeve, garb.accent, 0.6);
    painter.setPen(QPen(QColor(kCourtGold), 1.2));
    painter.drawLine(hand + QPointF(-3.2, 1.8), hand + QPointF(3.2, 1.8));
    painter.setPen(Qt::NoPen);
    QPainterPath fist;
    // Painted last so that the fist lies over the sleeve's upper edge, the middle of the gold cuff
    // and the object's grip.
    fist.addEllipse(hand, 2.6, 2.1);
    fillOutlined(painter, fist, kSkin, 0.6);
}

}  // namespace harrow
