/*
 * Turns layout columns and rows into pip positions and draws one pip at each; the Ace of spades
 * goes to its own drawing instead.
 */
#include "pip_faces.h"

#include "card_picture.h"
#include "pip_layouts.h"
#include "pips.h"

namespace harrow {
namespace {

constexpr double kColumnStep = 19;
constexpr double kTopRowY = 21;
constexpr double kPipFieldHeight = kPictureHeight - 2 * kTopRowY;
constexpr double kPipHeight = 17;
constexpr double kAcePipHeight = 44;

// Row 0 lies at 21, row 12 equally far from the bottom, and row 6 exactly halfway.
QPointF spotCentre(PipSpot spot) {
    return {kPictureWidth / 2.0 + spot.column * kColumnStep, kTopRowY + spot.row * kPipFieldHeight / kLayoutRows};
}

}  // namespace

void drawPipFace(QPainter& painter, int rank, cardset::Suit suit) {
    if (rank == cardset::kAceRank && suit == cardset::Suit::Spades) {
        drawOrnateAceOfSpades(painter);
        return;
    }
    const double height = rank == cardset::kAceRank ? kAcePipHeight : kPipHeight;
    for (const PipSpot spot : pipLayout(rank))
        drawPip(painter, suit, spotCentre(spot), height, spot.row > kLayoutRows / 2);
}

}  // namespace harrow
