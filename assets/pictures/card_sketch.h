#pragma once
// Simple playing cards and green cloth shared by the logo and the About pictures.
#include <QPainter>
#include <QRectF>
#include <QString>

#include "cardset/card_identity.h"

namespace pictures {

QString suitSymbol(cardset::Suit suit);
QColor suitColour(cardset::Suit suit);

void drawFelt(QPainter& painter, const QRectF& area);
// A rank shorter than one character leaves the corners blank, for cards too small to read.
void drawCardFace(QPainter& painter, const QRectF& card, const QString& rank, cardset::Suit suit);
void drawCardBack(QPainter& painter, const QRectF& card);

}  // namespace pictures
