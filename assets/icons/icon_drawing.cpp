/*
 * Composes three icons as lists of filled shapes, ordered from back to front and starting with the
 * rounded background. Helpers build cards and pips about a centre with a size and an angle, so a
 * pip follows its card when both get the same angle. Red suits reuse the card set's outlines,
 * black ones are built here.
 */
#include "icon_drawing.h"

#include <QTransform>

#include "assets/cards/pips.h"
#include "cardset/card_identity.h"
#include "cardset/format.h"

using cardset::Suit;

namespace icons {
namespace {

const QColor kInk(24, 20, 20);
const QColor kCardWhite(255, 255, 255);
const QColor kCardEdge(60, 60, 70);

QPainterPath roundedRect(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// The table, in the game's own table colour for the game and darker shades for the tools.
Shape background(const QColor& colour) {
    return {roundedRect(QRectF(8, 8, 240, 240), 40), colour, colour.darker(140), 4};
}

// A card `height` units high, turned by `degrees` about its centre.
QPainterPath card(QPointF centre, double height, double degrees) {
    // The double comes first in the product, so the card's proportions are not lost to integer
    // division.
    const double width = height * cardset::kCardWidth / cardset::kCardHeight;
    const QPainterPath outline = roundedRect(QRectF(-width / 2, -height / 2, width, height), height * 0.08);
    // Points are rotated about the origin first and moved to the centre afterwards.
    return QTransform().translate(centre.x(), centre.y()).rotate(degrees).map(outline);
}

// The black suits are drawn here from curves only: the card set's outlines are unions,
// flattened to corners at the size of one unit, which an icon would magnify.
QPainterPath blackSuit(Suit suit) {
    QPainterPath path;
    // Overlapping parts stay filled under this rule as long as they run the same way round. A stem
    // drawn anticlockwise would cancel the clockwise heart and cut a hole.
    path.setFillRule(Qt::WindingFill);
    if (suit == Suit::Spades) {
        // A heart upside down: its point goes from 0.5 through 0.42 and -0.42 to -0.5, its lobes
        // end at 0.34, and the stem continues to 0.5.
        path.addPath(
            QTransform().translate(0, -0.08).rotate(180).scale(1, 0.84).map(harrow::suitOutline(Suit::Hearts)));
    } else {
        path.addEllipse(QPointF(0, -0.24), 0.2, 0.2);
        path.addEllipse(QPointF(-0.23, 0.1), 0.2, 0.2);
        path.addEllipse(QPointF(0.23, 0.1), 0.2, 0.2);
    }
    path.moveTo(-0.04, 0.05);
    path.lineTo(0.04, 0.05);
    path.quadTo(0.06, 0.38, 0.2, 0.5);
    path.lineTo(-0.2, 0.5);
    path.quadTo(-0.06, 0.38, -0.04, 0.05);
    path.closeSubpath();
    return path;
}

Shape pip(Suit suit, QPointF centre, double height, double degrees) {
    const QTransform place = QTransform().translate(centre.x(), centre.y()).rotate(degrees).scale(height, height);
    if (cardset::isRed(suit)) return {place.map(harrow::suitOutline(suit)), QColor(206, 22, 34), {}, 0};
    return {place.map(blackSuit(suit)), kInk, {}, 0};
}

Shape whiteCard(QPointF centre, double height, double degrees) {
    return {card(centre, height, degrees), kCardWhite, kCardEdge, 4};
}

}  // namespace

// The second card follows the first card's spade in the list, so it lies over both.
Icon gameIcon() {
    return {
        background(QColor(128, 128, 192)), whiteCard({90, 134}, 170, -14),        pip(Suit::Spades, {66, 116}, 54, -14),
        whiteCard({166, 122}, 170, 12),    pip(Suit::Hearts, {166, 122}, 74, 12),
    };
}

Icon converterIcon() {
    QPainterPath sheet = card({78, 128}, 130, 0);
    QPainterPath hills;
    hills.moveTo(38, 170);
    hills.lineTo(64, 126);
    hills.lineTo(82, 150);
    hills.lineTo(96, 134);
    hills.lineTo(118, 170);
    hills.closeSubpath();
    QPainterPath sun;
    sun.addEllipse(QPointF(98, 100), 11, 11);
    // The arrow is symmetrical about y 128, the centre line of both cards, and comes last to lie
    // across them.
    QPainterPath arrow;
    arrow.moveTo(120, 118);
    arrow.lineTo(150, 118);
    arrow.lineTo(150, 102);
    arrow.lineTo(176, 128);
    arrow.lineTo(150, 154);
    arrow.lineTo(150, 138);
    arrow.lineTo(120, 138);
    arrow.closeSubpath();
    return {
        background(QColor(46, 110, 120)),       {sheet, QColor(200, 228, 240), kCardEdge, 4},
        {hills, QColor(60, 140, 70), {}, 0},    {sun, QColor(250, 200, 40), {}, 0},
        whiteCard({184, 128}, 130, 0),          pip(Suit::Diamonds, {184, 128}, 58, 0),
        {arrow, QColor(250, 200, 40), kInk, 3},
    };
}

Icon viewerIcon() {
    QPainterPath ring;
    // The inner circle has to stay a hole; winding fill would make the ring a solid disc over the
    // glass.
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(QPointF(160, 156), 46, 46);
    ring.addEllipse(QPointF(160, 156), 35, 35);
    QPainterPath glass;
    glass.addEllipse(QPointF(160, 156), 35, 35);
    // The handle starts 44 from the lens centre, 2 inside the ring's outer edge, and points down
    // to the right. The ring is listed after it to cover the joint.
    const QPainterPath handle =
        QTransform().translate(160, 156).rotate(45).map(roundedRect(QRectF(44, -10, 50, 20), 8));
    // The glass has an alpha of 110 out of 255, so the card and club show through it.
    return {
        background(QColor(70, 78, 110)),        whiteCard({100, 112}, 170, 0),
        pip(Suit::Clubs, {92, 92}, 64, 0),      {glass, QColor(210, 235, 255, 110), {}, 0},
        {handle, QColor(120, 72, 40), kInk, 3}, {ring, QColor(200, 200, 210), kInk, 3},
    };
}

}  // namespace icons
