#include "foundation_marks.h"

#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include "card_picture.h"

namespace harrow {
namespace {

// One flat tone: the card set keeps five bits a channel, so a gradient would band.
constexpr QRgb kField = qRgb(184, 204, 188);
constexpr QRgb kFieldEdge = qRgb(132, 156, 136);
constexpr QRgb kLetterFill = qRgb(222, 234, 222);
constexpr QRgb kLetterLine = qRgb(112, 140, 118);
constexpr double kInset = 3;
constexpr double kLetterHeight = 50;

// The letter one unit high, centred on the origin: two legs that meet in a flat apex, a
// crossbar, and a foot under each leg.
QPainterPath capitalA() {
    constexpr double apexHalf = 0.07;  // half the width of the flat top
    constexpr double footHalf = 0.4;   // half the width at the outer edges of the feet
    constexpr double leg = 0.17;       // the width of a leg, measured across the baseline
    constexpr double barTop = 0.1;
    constexpr double barBottom = 0.21;
    constexpr double serif = 0.06;
    constexpr double serifHeight = 0.05;

    QPainterPath outer;
    outer.addPolygon(QPolygonF{{-apexHalf, -0.5}, {apexHalf, -0.5}, {footHalf, 0.5}, {-footHalf, 0.5}});
    outer.closeSubpath();

    // Between the legs: the inner edges run parallel to the outer ones, a leg's width in.
    const double innerFoot = footHalf - leg;
    const double slope = (footHalf - apexHalf) / 1.0;  // x per unit of height
    const double innerApexY = 0.5 - innerFoot / slope;
    QPainterPath between;
    between.addPolygon(QPolygonF{{0, innerApexY}, {innerFoot, 0.5}, {-innerFoot, 0.5}});
    between.closeSubpath();

    QPainterPath bar;
    bar.addRect(QRectF(QPointF(-footHalf, barTop), QPointF(footHalf, barBottom)));

    QPainterPath feet;
    feet.addRect(QRectF(QPointF(-footHalf - serif, 0.5 - serifHeight), QPointF(-innerFoot + serif, 0.5)));
    feet.addRect(QRectF(QPointF(innerFoot - serif, 0.5 - serifHeight), QPointF(footHalf + serif, 0.5)));

    return outer.subtracted(between).united(bar.intersected(between)).united(feet).simplified();
}

}  // namespace

void drawFoundationMark(QPainter& painter) {
    const QPointF centre(kPictureWidth / 2.0, kPictureHeight / 2.0);
    const QRectF field(QPointF(kInset, kInset), QPointF(kPictureWidth - kInset, kPictureHeight - kInset));
    painter.setPen(QPen(QColor(kFieldEdge), 1.0));
    painter.setBrush(QColor(kField));
    painter.drawRoundedRect(field.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);

    painter.setPen(QPen(QColor(kFieldEdge), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(field.adjusted(3.5, 3.5, -3.5, -3.5), 5, 5);

    const QPainterPath letter =
        QTransform::fromTranslate(centre.x(), centre.y()).scale(kLetterHeight, kLetterHeight).map(capitalA());
    painter.setBrush(QColor(kLetterFill));
    painter.setPen(QPen(QColor(kLetterLine), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(letter);
    painter.setPen(Qt::NoPen);
}

}  // namespace harrow
