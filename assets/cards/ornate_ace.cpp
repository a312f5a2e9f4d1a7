/*
 * Paints the Ace of spades in layers around the picture's centre: a beaded double ring, the black
 * spade, a white line inside it and a small flower. Later layers lie on earlier ones, so their
 * order matters.
 */
#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <numbers>

#include "card_picture.h"
#include "pip_faces.h"
#include "pips.h"

namespace harrow {
namespace {

constexpr QPointF kCentre(kPictureWidth / 2.0, kPictureHeight / 2.0);
constexpr double kSpadeHeight = 54;
constexpr double kRingWidth = 31.5;  // half widths and heights of the two rings
constexpr double kRingHeight = 38.5;
constexpr double kInnerRingWidth = 28.5;
constexpr double kInnerRingHeight = 35.5;
constexpr int kBeads = 28;

void drawBeadedRing(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(kInk), 1.0));
    painter.drawEllipse(QPointF(0, 0), kRingWidth, kRingHeight);
    painter.setPen(QPen(QColor(kInk), 0.6));
    painter.drawEllipse(QPointF(0, 0), kInnerRingWidth, kInnerRingHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kInk));
    const double beadWidth = (kRingWidth + kInnerRingWidth) / 2;
    const double beadHeight = (kRingHeight + kInnerRingHeight) / 2;
    for (int bead = 0; bead < kBeads; ++bead) {
        // Beads run clockwise from the top, midway between the rings: bead 0 at (0, -37), bead 7
        // of 28 at (30, 0).
        const double angle = bead * 2 * std::numbers::pi / kBeads;
        painter.drawEllipse(QPointF(beadWidth * std::sin(angle), -beadHeight * std::cos(angle)), 0.7, 0.7);
    }
}

// The lift applies before scaling, so it is a share of the height: 0.04 at 42.12 raises the spade
// about 1.7 pixels.
QPainterPath scaledSpade(double height, double lift) {
    return QTransform::fromScale(height, height).translate(0, -lift).map(suitOutline(cardset::Suit::Spades));
}

}  // namespace

void drawOrnateAceOfSpades(QPainter& painter) {
    painter.save();
    painter.translate(kCentre);
    drawBeadedRing(painter);

    painter.fillPath(scaledSpade(kSpadeHeight, 0), QColor(kInk));
    painter.strokePath(scaledSpade(kSpadeHeight * 0.78, 0.04), QPen(Qt::white, 0.9));

    painter.setBrush(Qt::white);
    for (int petal = 0; petal < 4; ++petal) {
        painter.save();
        painter.translate(0, -2);
        painter.rotate(45 + petal * 90.0);
        // The petals have no outline because drawBeadedRing leaves NoPen set.
        painter.drawEllipse(QPointF(0, -3.2), 1.5, 3.0);
        painter.restore();
    }
    painter.setBrush(QColor(kCardRed));
    painter.drawEllipse(QPointF(0, -2), 1.6, 1.6);
    painter.restore();
}

}  // namespace harrow
