#pragma once
// The pictures an empty foundation shows: a soft green field with a faded suit.
#include <QPainter>

#include "cardset/card_identity.h"

namespace harrow {

void drawFoundationMark(QPainter& painter, cardset::Suit suit);

}  // namespace harrow
