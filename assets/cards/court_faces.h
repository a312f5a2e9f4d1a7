#pragma once
// The Jack, Queen and King: a framed, double-ended half figure with the suit beside it.
#include <QPainter>

#include "court_garb.h"

namespace harrow {

void drawCourtFace(QPainter& painter, Court court, cardset::Suit suit);

// The upper half figure, drawn into the upper half of the frame.
void drawHalfFigure(QPainter& painter, Court court, cardset::Suit suit);

}  // namespace harrow
