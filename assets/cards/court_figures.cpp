/*
 * Builds a half figure from back to front; each layer covers the edges of those before it, and the
 * hand comes last to lie over the held object.
 */
#include <QPen>

#include "court_faces.h"
#include "court_parts.h"

namespace harrow {

void fillOutlined(QPainter& painter, const QPainterPath& path, QRgb fill, double outline) {
    // The outline is centred on the path's edge, so it must follow the fill.
    painter.fillPath(path, QColor(fill));
    painter.strokePath(path, QPen(QColor(kInk), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void drawHalfFigure(QPainter& painter, Court court, cardset::Suit suit) {
    const CourtGarb& garb = garbOf(court, suit);
    drawHairBehind(painter, court);
    drawRobe(painter, court, garb);
    drawFace(painter, court);
    drawHairInFront(painter, court);
    drawHeadgear(painter, court, garb);
    drawHeldObject(painter, garb.held);
    drawHoldingHand(painter, garb.held, garb);
}

}  // namespace harrow
