#pragma once
// The pictures an empty foundation shows: a soft green field with a faded suit.
#include <QPainter>

#include "suit.h"

namespace harrow {

void drawFoundationMark(QPainter& painter, Suit suit);

}  // namespace harrow
