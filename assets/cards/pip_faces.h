#pragma once
// The faces with pips: the Ace to the Ten.
#include <QPainter>

#include "cardset/card_identity.h"

namespace harrow {

// `rank` from cardset::kAceRank to cardset::kTenRank.
void drawPipFace(QPainter& painter, int rank, cardset::Suit suit);

// The Ace of spades carries the maker's flourish around its big spade.
void drawOrnateAceOfSpades(QPainter& painter);

}  // namespace harrow
