/*
 * Draws the head as three separate layers, because other parts go between them. The hair behind
 * comes before the robe, which covers its lower ends; the neck and face come after the robe; the
 * beard, fringe or curls then go over the face. Shapes are placed from the figure's centre line
 * and the middle of the face, so moving either constant moves the head as a whole. Functions that
 * set a pen switch it off before they return, since the eyes and cheeks are drawn on the
 * assumption that none is set.
 */
#include <QPen>

#include "court_parts.h"

namespace harrow {
namespace {

constexpr double cx = kFigureX;
constexpr QRgb kLips = qRgb(200, 40, 50);
constexpr QRgb kBlush = qRgb(250, 196, 180);

// The neck runs from behind the chin to one unit below the shoulder line, so it covers the robe's
// top edge and joins head and body. The face is drawn next and hides its upper end.
void drawNeck(QPainter& painter) {
    QPainterPath neck;
    neck.addRect(QRectF(QPointF(cx - 3, kFaceY + 4), QPointF(cx + 3, kShoulderY + 1)));
    fillOutlined(painter, neck, kSkin, 0.6);
}

void drawEyesAndNose(QPainter& painter) {
    painter.setBrush(QColor(kInk));
    for (const double side : {-1.0, 1.0}) painter.drawEllipse(QPointF(cx + side * 2.6, kFaceY - 1.2), 0.95, 0.75);
    painter.setBrush(QColor(kBlush));
    for (const double side : {-1.0, 1.0}) painter.drawEllipse(QPointF(cx + side * 3.9, kFaceY + 2.2), 1.3, 1.0);
    // drawPath would fill even the open nose line, so the brush goes off first.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(kInk), 0.55, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const double side : {-1.0, 1.0})
        painter.drawLine(QPointF(cx + side * 1.5, kFaceY - 3.2), QPointF(cx + side * 3.9, kFaceY - 3.5));
    QPainterPath nose;
    nose.moveTo(cx + 0.2, kFaceY - 1.2);
    nose.lineTo(cx + 0.9, kFaceY + 2);
    nose.lineTo(cx - 0.5, kFaceY + 2.4);
    painter.drawPath(nose);
    painter.setPen(Qt::NoPen);
}

void drawMouth(QPainter& painter, double width) {
    painter.setPen(QPen(QColor(kLips), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(cx - width / 2, kFaceY + 4.4), QPointF(cx + width / 2, kFaceY + 4.4));
    painter.setPen(Qt::NoPen);
}

// The outline starts at the cheek, runs round the chin and up the other side, then comes back
// along the upper lip. Its ends at 6.6 from the centre match the half width of the King's face, so
// the two edges meet.
QPainterPath beard() {
    QPainterPath path;
    path.moveTo(cx - 6.6, kFaceY - 1);
    path.cubicTo(cx - 6.8, kFaceY + 6, cx - 4, kFaceY + 11, cx, kFaceY + 12);
    path.cubicTo(cx + 4, kFaceY + 11, cx + 6.8, kFaceY + 6, cx + 6.6, kFaceY - 1);
    path.lineTo(cx + 5.2, kFaceY + 1.5);
    path.cubicTo(cx + 4, kFaceY + 3.2, cx + 2, kFaceY + 2.6, cx, kFaceY + 2.9);
    path.cubicTo(cx - 2, kFaceY + 2.6, cx - 4, kFaceY + 3.2, cx - 5.2, kFaceY + 1.5);
    path.closeSubpath();
    return path;
}

void drawBeard(QPainter& painter) {
    fillOutlined(painter, beard(), kHair, 0.6);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(kInk), 0.4));
    // The factors 1.1, 0.9 and 0.5 draw the strands together towards the tip: the one at 3 starts
    // at 3.3 and ends at 1.5.
    for (const double dx : {-3.0, 0.0, 3.0}) {
        QPainterPath strand;
        strand.moveTo(cx + dx * 1.1, kFaceY + 6);
        strand.quadTo(cx + dx * 0.9, kFaceY + 9, cx + dx * 0.5, kFaceY + 10.5);
        painter.drawPath(strand);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kSkin));
    // A patch of skin opens the beard around the lips. It ends at kFaceY + 5.9, just above the
    // strands.
    painter.drawEllipse(QPointF(cx, kFaceY + 4.6), 2.4, 1.3);
    drawMouth(painter, 2.8);
}

// With a spread of 7.6 the curls reach in to 5.5 from the centre, over the edge of the Jack's face
// at 6.2, so no gap shows between hair and cheek.
void drawCurls(QPainter& painter, double spread) {
    painter.setPen(QPen(QColor(kInk), 0.5));
    painter.setBrush(QColor(kHair));
    for (const double side : {-1.0, 1.0})
        for (const double dy : {-3.0, 0.8, 4.6})
            painter.drawEllipse(QPointF(cx + side * spread, kFaceY + dy), 2.1, 2.0);
    painter.setPen(Qt::NoPen);
}

// The straight top edge at kFaceY - 8 lies under the band of the Queen's crown, which is drawn
// later and is wider.
QPainterPath queenFringe() {
    QPainterPath path;
    path.moveTo(cx - 6.8, kFaceY - 1);
    path.quadTo(cx - 6, kFaceY - 7, cx, kFaceY - 5.4);
    path.quadTo(cx + 6, kFaceY - 7, cx + 6.8, kFaceY - 1);
    path.lineTo(cx + 6.4, kFaceY - 8);
    path.lineTo(cx - 6.4, kFaceY - 8);
    path.closeSubpath();
    return path;
}

// The tresses end in a straight edge below the shoulder line, which the robe covers.
QPainterPath queenTresses() {
    QPainterPath path;
    path.moveTo(cx, kFaceY - 9);
    path.cubicTo(cx - 11, kFaceY - 9, cx - 10, kFaceY + 3, cx - 12, kShoulderY + 5);
    path.lineTo(cx + 12, kShoulderY + 5);
    path.cubicTo(cx + 10, kFaceY + 3, cx + 11, kFaceY - 9, cx, kFaceY - 9);
    path.closeSubpath();
    return path;
}

}  // namespace

void drawHairBehind(QPainter& painter, Court court) {
    QPainterPath hair;
    switch (court) {
        case Court::King: hair.addRoundedRect(QRectF(cx - 9, kFaceY - 8, 18, 15), 4, 4); break;
        case Court::Queen: hair = queenTresses(); break;
        case Court::Jack: hair.addRoundedRect(QRectF(cx - 8.6, kFaceY - 8, 17.2, 12), 4, 4); break;
    }
    fillOutlined(painter, hair, kHair, 0.6);
    if (court == Court::Queen) {
        painter.setPen(QPen(QColor(kInk), 0.4));
        for (const double side : {-1.0, 1.0})
            painter.drawLine(QPointF(cx + side * 8.5, kFaceY + 1), QPointF(cx + side * 10, kShoulderY + 4));
        painter.setPen(Qt::NoPen);
    }
}

void drawFace(QPainter& painter, Court court) {
    drawNeck(painter);
    QPainterPath face;
    face.addEllipse(QPointF(cx, kFaceY), court == Court::King ? 6.6 : 6.2, 7.8);
    fillOutlined(painter, face, kSkin, 0.7);
    drawEyesAndNose(painter);
    // The King's mouth is left to drawBeard, as the beard would paint over one drawn here.
    if (court != Court::King) drawMouth(painter, court == Court::Queen ? 2.2 : 2.8);
}

void drawHairInFront(QPainter& painter, Court court) {
    switch (court) {
        case Court::King: drawBeard(painter); break;
        case Court::Queen: fillOutlined(painter, queenFringe(), kHair, 0.5); break;
        case Court::Jack: drawCurls(painter, 7.6); break;
    }
}

}  // namespace harrow
