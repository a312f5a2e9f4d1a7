/*
 * Builds each suit as an outline from -0.5 to 0.5 in height, with y growing downwards, and fills
 * it at the wanted place and size. Clubs and spades are unions of a body and a shared stem.
 */
#include "pips.h"

#include "card_picture.h"

namespace harrow {
namespace {

// Starts at the point, climbs the left side to the notch at -0.31 and returns down the right. The
// halves mirror each other, so a changed number needs its counterpart changed too.
QPainterPath heart() {
    QPainterPath path;
    path.moveTo(0, 0.5);
    path.cubicTo(-0.09, 0.35, -0.47, 0.12, -0.47, -0.17);
    path.cubicTo(-0.47, -0.38, -0.34, -0.5, -0.22, -0.5);
    path.cubicTo(-0.1, -0.5, -0.03, -0.43, 0, -0.31);
    path.cubicTo(0.03, -0.43, 0.1, -0.5, 0.22, -0.5);
    path.cubicTo(0.34, -0.5, 0.47, -0.38, 0.47, -0.17);
    path.cubicTo(0.47, 0.12, 0.09, 0.35, 0, 0.5);
    path.closeSubpath();
    return path;
}

QPainterPath diamond() {
    QPainterPath path;
    path.moveTo(0, -0.5);
    path.quadTo(0.17, -0.23, 0.38, 0);
    path.quadTo(0.17, 0.23, 0, 0.5);
    path.quadTo(-0.17, 0.23, -0.38, 0);
    path.quadTo(-0.17, -0.23, 0, -0.5);
    path.closeSubpath();
    return path;
}

// The flared foot shared by clubs and spades.
QPainterPath stem(double top) {
    // `top` has to lie inside the body it joins: the spade passes 0.15, above its lower edge at
    // 0.22. The foot at 0.5 completes the unit height.
    QPainterPath path;
    path.moveTo(-0.035, top);
    path.lineTo(0.035, top);
    path.cubicTo(0.045, 0.36, 0.1, 0.45, 0.2, 0.5);
    path.lineTo(-0.2, 0.5);
    path.cubicTo(-0.1, 0.45, -0.045, 0.36, -0.035, top);
    path.closeSubpath();
    return path;
}

QPainterPath spade() {
    QPainterPath body;
    body.moveTo(0, -0.5);
    body.cubicTo(0.07, -0.35, 0.47, -0.15, 0.47, 0.1);
    body.cubicTo(0.47, 0.27, 0.35, 0.35, 0.24, 0.35);
    body.cubicTo(0.13, 0.35, 0.05, 0.29, 0.02, 0.22);
    body.lineTo(-0.02, 0.22);
    body.cubicTo(-0.05, 0.29, -0.13, 0.35, -0.24, 0.35);
    body.cubicTo(-0.35, 0.35, -0.47, 0.27, -0.47, 0.1);
    body.cubicTo(-0.47, -0.15, -0.07, -0.35, 0, -0.5);
    body.closeSubpath();
    return body.united(stem(0.15));
}

QPainterPath club() {
    constexpr double radius = 0.215;
    QPainterPath leaves;
    leaves.addEllipse(QPointF(0, -0.5 + radius), radius, radius);
    leaves.addEllipse(QPointF(-0.5 + radius, 0.07), radius, radius);
    leaves.addEllipse(QPointF(0.5 - radius, 0.07), radius, radius);
    leaves.setFillRule(Qt::WindingFill);
    QPainterPath heartOfLeaves;
    // The three leaves do not touch: their centres are at least 0.455 apart against a diameter of
    // 0.43. This ellipse reaches into all three and joins them.
    heartOfLeaves.addEllipse(QPointF(0, 0.0), 0.13, 0.15);
    return leaves.united(heartOfLeaves).united(stem(0.05));
}

}  // namespace

QPainterPath suitOutline(cardset::Suit suit) {
    switch (suit) {
        case cardset::Suit::Clubs: return club();
        case cardset::Suit::Diamonds: return diamond();
        case cardset::Suit::Hearts: return heart();
        case cardset::Suit::Spades: return spade();
    }
    return {};
}

void drawPip(QPainter& painter, cardset::Suit suit, QPointF centre, double height, bool turned) {
    painter.save();
    painter.translate(centre);
    if (turned) painter.rotate(180);
    // Scaling comes last, so the outline turns about its own centre and `height` is the pip's full
    // height.
    painter.scale(height, height);
    painter.fillPath(suitOutline(suit), QColor(cardset::isRed(suit) ? kCardRed : kInk));
    painter.restore();
}

}  // namespace harrow
