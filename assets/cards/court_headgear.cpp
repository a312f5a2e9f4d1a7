/*
 * Puts a crown or a cap on the half figure. Each piece is built upwards from the brow: cloth in
 * the garb's accent colour, gold over it, and jewels last. The half figure calls this after the
 * face and the front hair, so the gold band hides the top of the head and the hairline. Paths go
 * through fillOutlined, while jewels set the painter's own pen and switch it off again.
 */
#include <QPen>

#include "court_parts.h"

namespace harrow {
namespace {

constexpr double cx = kFigureX;
// This is y 24, just below the top of the face at 23.2, so a band drawn down to the brow leaves no
// gap.
constexpr double kBrow = kFaceY - 7;  // where headgear sits on the head

// The pen is off again on return but the brush keeps the jewel's colour, so a later shape has to
// set its own.
void drawJewel(QPainter& painter, QPointF at, QRgb colour, double radius = 1.0) {
    painter.setPen(QPen(QColor(kInk), 0.4));
    painter.setBrush(QColor(colour));
    painter.drawEllipse(at, radius, radius);
    painter.setPen(Qt::NoPen);
}

// The cloth goes first so that it shows in the dips between the gold points. The band then covers
// the lower edges of both. The middle pearl reaches up to about y 10, which stays inside the court
// frame's top edge at 8.5.
void drawKingsCrown(QPainter& painter, const CourtGarb& garb) {
    QPainterPath velvet;
    velvet.addEllipse(QPointF(cx, kBrow - 6), 7.6, 5.5);
    fillOutlined(painter, velvet, garb.accent, 0.6);
    QPainterPath points;
    points.moveTo(cx - 8.6, kBrow - 1.5);
    points.lineTo(cx - 9.8, kBrow - 10);
    points.lineTo(cx - 5, kBrow - 5);
    points.lineTo(cx, kBrow - 12);
    points.lineTo(cx + 5, kBrow - 5);
    points.lineTo(cx + 9.8, kBrow - 10);
    points.lineTo(cx + 8.6, kBrow - 1.5);
    points.closeSubpath();
    fillOutlined(painter, points, kCourtGold, 0.6);
    QPainterPath band;
    band.addRect(QRectF(QPointF(cx - 8.8, kBrow - 4), QPointF(cx + 8.8, kBrow + 0.5)));
    fillOutlined(painter, band, kCourtGold, 0.6);
    for (const QPointF tip :
         {QPointF(cx - 9.8, kBrow - 10.6), QPointF(cx, kBrow - 12.6), QPointF(cx + 9.8, kBrow - 10.6)})
        drawJewel(painter, tip, kCardWhite, 1.1);
    drawJewel(painter, QPointF(cx, kBrow - 1.8), kCourtRed, 1.3);
    drawJewel(painter, QPointF(cx - 5, kBrow - 1.8), kCourtBlue, 0.9);
    drawJewel(painter, QPointF(cx + 5, kBrow - 1.8), kCourtBlue, 0.9);
}

// The cloth stays visible between and below the gold lobes, and the band covers the feet of the
// two outer ones. Each pearl is centred slightly above the top of its lobe: the middle lobe ends
// at kBrow - 9.2 and its pearl sits at kBrow - 9.9.
void drawQueensCrown(QPainter& painter, const CourtGarb& garb) {
    QPainterPath veil;
    veil.addEllipse(QPointF(cx, kBrow - 4), 6.8, 4.2);
    fillOutlined(painter, veil, garb.accent, 0.6);
    QPainterPath lobes;
    for (const QPointF at : {QPointF(cx - 4.6, kBrow - 5), QPointF(cx, kBrow - 6.6), QPointF(cx + 4.6, kBrow - 5)})
        lobes.addEllipse(at, 2.3, 2.6);
    lobes.setFillRule(Qt::WindingFill);
    fillOutlined(painter, lobes.simplified(), kCourtGold, 0.6);
    QPainterPath band;
    band.addRect(QRectF(QPointF(cx - 7.4, kBrow - 3), QPointF(cx + 7.4, kBrow)));
    fillOutlined(painter, band, kCourtGold, 0.6);
    for (const QPointF pearl :
         {QPointF(cx - 4.6, kBrow - 8.1), QPointF(cx, kBrow - 9.9), QPointF(cx + 4.6, kBrow - 8.1)})
        drawJewel(painter, pearl, kCardWhite, 0.95);
    drawJewel(painter, QPointF(cx, kBrow - 1.5), kCourtRed, 1.1);
}

// The plume and its quill line start inside the cap's outline, so the cap must be drawn after them
// to hide their lower ends. The cap is a little wider on the plume's side, and the band follows
// it, from 9.2 left to 9.6 right.
void drawJacksCap(QPainter& painter, const CourtGarb& garb) {
    QPainterPath plume;
    plume.moveTo(cx + 4, kBrow - 6);
    plume.cubicTo(cx + 8, kBrow - 12, cx + 13, kBrow - 13, cx + 15, kBrow - 11);
    plume.cubicTo(cx + 12, kBrow - 10, cx + 10, kBrow - 6, cx + 8, kBrow - 2);
    plume.closeSubpath();
    fillOutlined(painter, plume, kCardWhite, 0.6);
    painter.setPen(QPen(QColor(kInk), 0.4));
    painter.drawLine(QPointF(cx + 6, kBrow - 5), QPointF(cx + 13.5, kBrow - 11));
    painter.setPen(Qt::NoPen);
    QPainterPath cap;
    cap.moveTo(cx - 9.2, kBrow + 0.5);
    cap.cubicTo(cx - 10.5, kBrow - 7, cx - 3, kBrow - 10, cx + 2, kBrow - 9.6);
    cap.cubicTo(cx + 9, kBrow - 9, cx + 11, kBrow - 4, cx + 9.6, kBrow + 0.5);
    cap.closeSubpath();
    fillOutlined(painter, cap, garb.accent, 0.6);
    QPainterPath band;
    band.addRect(QRectF(QPointF(cx - 9.2, kBrow - 2.2), QPointF(cx + 9.6, kBrow + 0.6)));
    fillOutlined(painter, band, kCourtGold, 0.6);
    drawJewel(painter, QPointF(cx + 5, kBrow - 0.8), kCourtRed, 0.9);
}

}  // namespace

void drawHeadgear(QPainter& painter, Court court, const CourtGarb& garb) {
    switch (court) {
        case Court::King: drawKingsCrown(painter, garb); break;
        case Court::Queen: drawQueensCrown(painter, garb); break;
        case Court::Jack: drawJacksCap(painter, garb); break;
    }
}

}  // namespace harrow
