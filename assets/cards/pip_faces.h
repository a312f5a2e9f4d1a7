#pragma once
// The faces with pips: the Ace to the Ten.
#include <QPainter>

#include "suit.h"

namespace harrow {

void drawPipFace(QPainter& painter, int rank, Suit suit);

// The Ace of spades carries the maker's flourish around its big spade.
void drawOrnateAceOfSpades(QPainter& painter);

}  // namespace harrow
