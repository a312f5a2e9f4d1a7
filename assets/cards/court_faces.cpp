#include "court_faces.h"

#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include "card_picture.h"
#include "pips.h"

namespace harrow {
namespace {

// The frame keeps clear of the converter's labels: x 74 and beyond at the top right,
// x 11 and below at the bottom left.
constexpr double kFrameLeft = 14.5;
constexpr double kFrameTop = 8.5;
constexpr double kFrameRight = kPictureWidth - kFrameLeft;
constexpr double kFrameBottom = kPictureHeight - kFrameTop;
// The two halves meet on a slant through the centre, as on printed court cards.
constexpr double kSlant = 3;

QPolygonF upperHalf() {
    const double middle = kPictureHeight / 2.0;
    return QPolygonF({QPointF(kFrameLeft, kFrameTop), QPointF(kFrameRight, kFrameTop),
                      QPointF(kFrameRight, middle - kSlant), QPointF(kFrameLeft, middle + kSlant)});
}

}  // namespace

void drawCourtFace(QPainter& painter, Court court, cardset::Suit suit) {
    for (const bool lower : {false, true}) {
        painter.save();
        if (lower) turnAboutCentre(painter);
        QPainterPath clip;
        clip.addPolygon(upperHalf());
        painter.setClipPath(clip);
        drawHalfFigure(painter, court, suit);
        drawPip(painter, suit, QPointF(23.5, 19.5), 11);
        painter.restore();
    }
    const double middle = kPictureHeight / 2.0;
    painter.setPen(QPen(QColor(kInk), 1.0));
    painter.drawLine(QPointF(kFrameLeft, middle + kSlant), QPointF(kFrameRight, middle - kSlant));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(kCourtBlue), 1.0));
    painter.drawRect(QRectF(QPointF(kFrameLeft, kFrameTop), QPointF(kFrameRight, kFrameBottom)));
    painter.setPen(Qt::NoPen);
}

}  // namespace harrow
