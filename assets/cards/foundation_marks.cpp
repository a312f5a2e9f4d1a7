#include "foundation_marks.h"

#include <QPen>

#include "card_picture.h"
#include "pips.h"

namespace harrow {
namespace {

// One flat tone: the card set keeps five bits a channel, so a gradient would band.
constexpr QRgb kField = qRgb(184, 204, 188);
constexpr QRgb kFieldEdge = qRgb(132, 156, 136);
constexpr QRgb kSuitFill = qRgb(222, 234, 222);
constexpr QRgb kSuitLine = qRgb(112, 140, 118);
constexpr double kInset = 3;
constexpr double kSuitHeight = 50;

}  // namespace

void drawFoundationMark(QPainter& painter, cardset::Suit suit) {
    const QPointF centre(kPictureWidth / 2.0, kPictureHeight / 2.0);
    const QRectF field(QPointF(kInset, kInset), QPointF(kPictureWidth - kInset, kPictureHeight - kInset));
    painter.setPen(QPen(QColor(kFieldEdge), 1.0));
    painter.setBrush(QColor(kField));
    painter.drawRoundedRect(field.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);

    painter.setPen(QPen(QColor(kFieldEdge), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(field.adjusted(3.5, 3.5, -3.5, -3.5), 5, 5);

    const QPainterPath symbol =
        QTransform::fromTranslate(centre.x(), centre.y()).scale(kSuitHeight, kSuitHeight).map(suitOutline(suit));
    painter.setBrush(QColor(kSuitFill));
    painter.setPen(QPen(QColor(kSuitLine), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(symbol);
    painter.setPen(Qt::NoPen);
}

}  // namespace harrow
