#pragma once
// The suit symbols, drawn as filled outlines so they stay sharp at any size.
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include "cardset/card_identity.h"

namespace harrow {

// The symbol one unit high, centred on the origin, pointing up as on the top half of a card.
QPainterPath suitOutline(cardset::Suit suit);

// A pip `height` pixels high centred on `centre`; turned pips belong to the lower half.
void drawPip(QPainter& painter, cardset::Suit suit, QPointF centre, double height, bool turned = false);

}  // namespace harrow
