#pragma once
// Simple playing cards and green cloth shared by the logo and the About pictures.
#include <QPainter>
#include <QRectF>
#include <QString>

namespace pictures {

enum class Suit { Spades, Hearts, Diamonds, Clubs };

QString suitSymbol(Suit suit);
QColor suitColour(Suit suit);

void drawFelt(QPainter& painter, const QRectF& area);
// A rank shorter than one character leaves the corners blank, for cards too small to read.
void drawCardFace(QPainter& painter, const QRectF& card, const QString& rank, Suit suit);
void drawCardBack(QPainter& painter, const QRectF& card);

}  // namespace pictures
